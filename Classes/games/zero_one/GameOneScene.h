// The offline 01 game's screen: the player cards, the big remaining score, the dart texts, the last five
// turns, the rules and round panels, the checkout route, the banners and effects; it does what the 01
// rules object asks through GameOneSceneDelegate and opens the results when the game is over.
#pragma once

#include "core/MyUtility.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/OfflineGameScreen.h"
#include "games/zero_one/GameOneHint.h"
#include "games/zero_one/GameOneLogic.h"
#include "games/zero_one/GameOneSceneDelegate.h"
#include "games/zero_one/Hint.h"
#include "results/GameOutcome.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class GameOneControllLayer;

class GameOneScene : public CardGameScreen<GameOneScene, GameOneLogic, GameOneSceneDelegate>
{
public:
    GameOneScene();
    // What the results screen shows of the game that has ended, and its again.
    static GameOutcome gameOutcome();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // --- what the rules object asks ---
    void updateScreen(int player) override;
    void updateResultScreen(int player) override;
    void updatePlayerRule(int player) override;
    void updateRoundScreen() override;
    void resetScreen() override;
    void changePlayer(int player) override;
    void runChangeRoundAnimation(std::string title) override;
    void runChangePlayerAnimation(int player) override;
    void endGame() override;
    void showErrorMsg(std::string text) override;
    void endGameDelay(float seconds) override;
    void showBustAnimation(bool show) override;
    void showHint(MyUtility::Bull_Eye rule, GameOneHint* hint) override;

    // Adds one dart's points under the bull rule to `sum`; a voided dart makes the turn a bust (-1).
    void getThrowScore(int& sum, int area, int number, MyUtility::Bull_Eye rule);
    // Colours a dart text by what it says: bulls and triples red, doubles green, the outer bull gold.
    void setDartTextColor(engine::ui::Text* text, std::string s);
    // The text of one dart of a checkout route.
    std::string getHintText(MyUtility::Bull_Eye rule, Hint hint);

    // --- timers ---
    void showCardEffect(float dt);
    void roundAnimationEnd(float dt);
    void changePlayerAnimationEnd(float dt);
    void BullAnimationEnd(float dt);
    void goEndGameScence(float dt);
    void restartgame(float dt);

    // Attached to nothing.
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void gameEndAnimationEnd();

private:
    const char* const mTag = "GameOneScene";
    int mFocusIndex = -1;
    engine::Vec2 mFocusPosition;
    engine::Sprite* mBustSprite = nullptr;
    engine::Sprite* mEffectSprite = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    std::vector<engine::RefPtr<engine::ui::ImageView>> mCardBackgrounds;
    std::vector<engine::RefPtr<engine::Sprite>> mCardEffects;
    GameOneControllLayer* mCtrlLayer = nullptr;
};
