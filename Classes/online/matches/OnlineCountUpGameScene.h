// The screen of an online count-up match (COUNT UP, CRICKET COUNT UP, HALF IT): the ready cards of both
// players until the start check passes, then the variant's title, the players' cards, the big total, the
// rounds, darts, round counter, the round's target, HALF IT's mission view, banners and effects, with the
// control bar on top; it carries the match's relay. It never scores: the online count-up rules object
// tells it what to show.
#pragma once

#include "games/count_up/CountUpSceneDelegate.h"
#include "online/matches/OnlineCountUpGameControllLayer.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/matches/OnlineCountUpSceneDelegate.h"
#include "online/matches/OnlineMatchScreen.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include <string>

class OnlineCountUpGameScene
    : public OnlineMatchScreen<OnlineCountUpGameScene, OnlineCountUpGameLogic, OnlineCountUpGameControllLayer,
                               CountUpSceneDelegate, OnlineCountUpSceneDelegate>
{
public:
    OnlineCountUpGameScene();

    // --- what the rules object shows ---
    void updateScreen(int player) override;
    void updatePlayerRule(int player) override;
    void updateTargetScreen() override;
    void endGame() override;
    void showMissionView() override;

    // Nothing calls it.
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    void setDartTextColor(engine::ui::Text* text, const std::string& dart);

private:
    bool buildOwnParts(engine::Node* root) override;
    void entering() override;
    void roundBannerShown() override;
    void roundBannerEnded() override;
    void showStart(int thrower) override;
    engine::Scene* relayResultsScene() override;

    engine::Node* targetView() const;

    const char* const mTargetFormat = "Throw at %s";
};
