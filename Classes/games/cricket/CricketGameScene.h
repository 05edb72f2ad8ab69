// The Cricket screen: the player cards, the marks board, the last five turns as mark pictures, the darts of
// the turn, the round counter and title, the banners and effects, the board error box and the end; it does
// what the Cricket rules object asks through CricketGameSceneDelegate and opens the results when the game
// is over.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/OfflineGameScreen.h"
#include "games/cricket/CricketGameLogic.h"
#include "games/cricket/CricketGameSceneDelegate.h"
#include "results/GameOutcome.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

#include <string>
#include <vector>

class CricketGameControllLayer;
class CricketScoreLayer;

class CricketGameScene : public CardGameScreen<CricketGameScene, CricketGameLogic, CricketGameSceneDelegate>
{
public:
    CricketGameScene();
    // What the results screen shows of the game that has ended, and its again.
    static GameOutcome gameOutcome();

    bool init() override;
    void onEnter() override;
    // Also unloads the screen's own sounds.
    void onExit() override;

    // --- what the rules object asks ---
    void updateRoundListScreen(int player) override;
    void updateResultScreen(int player) override;
    void updateScoreScreen(int number) override;
    void updateRoundScreen() override;
    void updataAllScoreArea() override;
    void updataAllPlayerInfo() override;
    void updataSpoiler() override;
    void closeScoreArea(int number) override;
    void resetScreen() override;
    void changePlayer(int player) override;
    void runChangeRoundAnimation(std::string text) override;
    void runChangePlayerAnimation(int player) override;
    void endGame() override;
    void showErrorMsg(std::string text) override;

    // Colours a dart text by what it says: the outer bull gold, the inner bull and triples red, doubles
    // green, the rest white.
    void setDartTextColor(engine::ui::Text* text, const std::string& s);

    // --- timers ---
    void showCardEffect(float dt);
    void roundAnimationEnd(float dt);
    void changePlayerAnimationEnd(float dt);
    void BullAnimationEnd(float dt);
    void goEndGameScence(float dt);

    CricketScoreLayer* getScoreLayer() const { return mScoreLayer; }

private:
    void writeCard(int player);
    void restartgame(float dt);

    const char* const mTag = "CricketGameScene";
    CricketScoreLayer* mScoreLayer = nullptr;
    int mNowPlayerIndex = -1;
    engine::Vec2 mNowPlayerPos;
    engine::Sprite* mDartEffectSprite = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    std::vector<engine::RefPtr<engine::ui::ImageView>> mCardBgList;
    std::vector<engine::RefPtr<engine::Sprite>> mCardEffectList;
    CricketGameControllLayer* mCtrlLayer = nullptr;
};
