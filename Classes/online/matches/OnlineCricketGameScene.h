// The screen of an online Cricket match: the ready cards of both players until the start check passes,
// then the players' cards, the marks board, the last eight turn records of the player at the board, the
// darts of the turn, the round counter, banners and effects, with the control bar on top; it carries the
// match's relay. It never scores: the online Cricket rules object tells it what to show.
#pragma once

#include "games/cricket/CricketGameSceneDelegate.h"
#include "online/matches/OnlineCricketGameControllLayer.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/matches/OnlineCricketSceneDelegate.h"
#include "online/matches/OnlineMatchScreen.h"
#include "online/results/OnlineResultRecord.h"
#include "ui/Text.h"

#include <string>

class OnlineCricketScoreLayer;

class OnlineCricketGameScene
    : public OnlineMatchScreen<OnlineCricketGameScene, OnlineCricketGameLogic, OnlineCricketGameControllLayer,
                               CricketGameSceneDelegate, OnlineCricketSceneDelegate>
{
public:
    OnlineCricketGameScene();

    bool init() override;

    // --- what the rules object shows ---
    void updateRoundListScreen(int player) override;
    void updateScoreScreen(int number) override;
    void updataAllScoreArea() override;
    void updataAllPlayerInfo() override;
    void updataSpoiler() override;
    void closeScoreArea(int number) override;
    void resetScreen() override;
    void endGame() override;

    void setDartTextColor(engine::ui::Text* text, const std::string& dart);

    // The picture of a turn record's dart value, or null for a dart not thrown.
    static const char* recordPicture(int marks);

    OnlineCricketScoreLayer* getScoreLayer() const { return mScoreLayer; }

    // What the match that has just ended hands its results screen: the winner, the turns, the MPR round.
    static online_results::MatchOutcome matchOutcome();

private:
    bool buildOwnParts(engine::Node* root) override;
    void entering() override;
    void leaving() override;
    engine::Node* roundBannerText(const std::string& title) override;
    void roundBannerShown() override;
    void showStart(int thrower) override;
    void finishMatch() override;
    engine::Scene* relayResultsScene() override;

    OnlineCricketScoreLayer* mScoreLayer = nullptr;
};
