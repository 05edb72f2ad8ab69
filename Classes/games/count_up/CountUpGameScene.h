// The count-up games' screen: the player cards, the big total, the dart texts, the last five turns, the
// round counter and target, the banners and effects, HALF IT's success and fail view; it does what the
// count-up rules object asks through CountUpSceneDelegate and opens the results when the game is over.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/OfflineGameScreen.h"
#include "games/count_up/CountUpGameLogic.h"
#include "games/count_up/CountUpSceneDelegate.h"
#include "results/GameOutcome.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class CountUpGameControllLayer;

class CountUpGameScene : public CardGameScreen<CountUpGameScene, CountUpGameLogic, CountUpSceneDelegate>
{
public:
    CountUpGameScene();
    // What the results screen shows of the game that has ended, and its again.
    static GameOutcome gameOutcome();

    bool init() override;
    void onEnter() override;

    // --- what the rules object asks ---
    void updateScreen(int player) override;
    void updateResultScreen(int player) override;
    void updatePlayerRule(int player) override;
    void updateRoundScreen() override;
    void updateTargetScreen() override;
    void resetScreen() override;
    void changePlayer(int player) override;
    void runChangeRoundAnimation(std::string title) override;
    void runChangePlayerAnimation(int player) override;
    void endGame() override;
    void showErrorMsg(std::string text) override;
    void showMissionView() override;

    // Colours a dart text by what it says: the outer bull gold, the inner bull and triples red, doubles
    // green.
    void setDartTextColor(engine::ui::Text* text, const std::string& s);

    // --- timers ---
    void showCardEffect(float dt);
    void roundAnimationEnd(float dt);
    void changePlayerAnimationEnd(float dt);
    void BullAnimationEnd(float dt);
    void goEndGameScence(float dt);
    void restartgame(float dt);

private:
    engine::Node* targetView() const;

    const char* const mTag = "CountUpGameScene";
    int mNowPlayerIndex = -1;
    engine::Vec2 mNowPlayerPos;
    engine::Sprite* mDartEffectSprite = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    const char* const mThrowAtFormat = "THROW AT %s";
    std::vector<engine::RefPtr<engine::ui::ImageView>> mCardBgList;
    std::vector<engine::RefPtr<engine::Sprite>> mCardEffectList;
    CountUpGameControllLayer* mCtrlLayer = nullptr;
};
