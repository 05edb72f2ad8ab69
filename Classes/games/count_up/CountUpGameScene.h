// The count-up games' screen: the player cards, the big total, the dart texts, the last five turns, the
// round counter and target, the banners and effects, HALF IT's success and fail view; it does what the
// count-up rules object asks through CountUpSceneDelegate and opens the results when the game is over.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/count_up/CountUpSceneDelegate.h"
#include "results/GameOutcome.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class CountUpGameControllLayer;

class CountUpGameScene : public engine::Layer, public CountUpSceneDelegate
{
public:
    // A new scene holding a new screen; the rules object must have been initialised for the game.
    static engine::Scene* createScene();
    // What the results screen shows of the game that has ended, and its again.
    static GameOutcome gameOutcome();
    // Null when the screen cannot be built.
    static CountUpGameScene* create();

    CountUpGameScene() = default;
    ~CountUpGameScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // The rules object outlives the screen (the results screen reads it): it must not call a screen that
    // has gone.
    void onExit() override;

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
    engine::Node* sceneRoot() const;
    engine::Node* panel3() const;
    engine::Node* targetView() const;
    // Card i of the player layout, or null.
    engine::Node* card(int player) const;
    // Removes one of the effect sprites from the screen, if it is shown.
    // A banner panel with its picture and faded-in text, replacing the previous one of that name.
    void showBanner(const char* name, engine::Node* text);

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
