// The online Cricket rules where they differ from the offline ones: the calls to the screen, bar and turn
// timer in their order with the relayed frames, the MPR round, the last open player closing, dead targets,
// the win on equal points, the award and combo rows, the twenty rounds with no record after the end, and
// the end flag.
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/client/GameData.h"
#include "support/OnlineMatchFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Ids of the two players: kMe is logged in and throws first, so it has player index 0 and kThem
// index 1. relayed() writes the opponent's id as a literal 9 in its JSON, so change both together.
constexpr int kMe = 7;
constexpr int kThem = 9;
using Calls = std::vector<std::string>;

// Every call of the rules object, with the frames sent before it, in one log.
struct Recorder : CricketGameSceneDelegate, CricketGameCtrlDelegate, OnlineCricketSceneDelegate
{
    Calls log;
    // Takes the waiting traffic before adding the call, which places a frame ahead of the call
    // that followed it. Only lines that begin with "sent " and hold "gameAction=" are kept, cut
    // from there on: a frame ending in "gameAction=3&area=0&value=0" is logged as "send
    // gameAction=3&area=0&value=0". Received lines and frames without a game action are dropped.
    void note(const std::string& call)
    {
        for (const std::string& line : OnlineCenter::takeTraffic())
        {
            const size_t at = line.find("gameAction=");
            if (line.rfind("sent ", 0) == 0 && at != std::string::npos)
                log.push_back("send " + line.substr(at));
        }
        log.push_back(call);
    }
    // The tests compare these texts whole or by prefix, so a changed wording must be changed in
    // the expected lists too. Arguments named p are player indexes, those named n target numbers.
    void updateRoundListScreen(int p) override { note("updateRoundListScreen " + std::to_string(p)); }
    void updateResultScreen(int p) override { note("updateResultScreen " + std::to_string(p)); }
    void updateScoreScreen(int n) override { note("updateScoreScreen " + std::to_string(n)); }
    void updataAllScoreArea() override { note("updataAllScoreArea"); }
    void closeScoreArea(int n) override { note("closeScoreArea " + std::to_string(n)); }
    void changePlayer(int p) override { note("changePlayer " + std::to_string(p)); }
    void runChangeRoundAnimation(std::string t) override { note("runChangeRoundAnimation " + t); }
    void runChangePlayerAnimation(int p) override { note("runChangePlayerAnimation " + std::to_string(p)); }
    void endGame() override { note("endGame"); }
    void showErrorMsg(std::string) override { note("showErrorMsg"); }
    void changePlayer_callback() override { note("changePlayer_callback"); }
    void resetChangePlayerBtn() override { note("resetChangePlayerBtn"); }
    void runScoreAnimation(std::string name) override { note("runScoreAnimation " + name); }
    // Logged in tenths as a whole number, so that no float formatting gets into the expected text:
    // 0.9 becomes "runLedScript 9".
    void runLedScript(float s) override { note("runLedScript " + std::to_string(static_cast<int>(s * 10))); }
    void StartReciprocal() override { note("StartReciprocal"); }
    void StopReciprocal() override { note("StopReciprocal"); }
    // Every call since the last take (with the frames sent), or only those beginning with one of `wanted`.
    Calls take(const Calls& wanted = {})
    {
        // The dummy call makes note() collect frames sent after the last real call; then only the
        // dummy is removed. Without it such a frame would turn up in a later take, or not at all.
        note("end");
        log.pop_back();
        Calls out;
        // The match is by prefix. "changePlayer " with its trailing space leaves out
        // changePlayer_callback, while "runChange" catches both the round and the player banner.
        for (const std::string& call : log)
            if (wanted.empty() ||
                std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) { return call.rfind(w, 0) == 0; }))
                out.push_back(call);
        // Calls that the filter left out are dropped as well, so a second take with another filter
        // can't find them.
        log.clear();
        return out;
    }
};

// An action as the opponent's device would relay it. Action 2 is a dart with its area and value,
// action 3 the change of turn, which needs neither.
GameData relayed(int action, int area = 0, int value = 0)
{
    return GameData(R"({"fromUserId":9,"gameAction":)" + std::to_string(action) + R"(,"area":)" + std::to_string(area) +
                    R"(,"value":)" + std::to_string(value) + "}");
}

class OnlineCricketGameLogicTest : public darts_test::OnlineMatchTest
{
protected:
    void TearDown() override
    {
        // The rules object holds pointers to the fixture's recorder, so its data goes first, while
        // the recorder still exists.
        OnlineCricketGameLogic::removeAllData();
        OnlineCenter::recordTraffic(false);
        OnlineMatchTest::TearDown();
    }
    // I throw first.
    OnlineCricketGameLogic* start()
    {
        loginAs(kMe);
        startRoom(kMe, kThem, kMe, 1, 0);
        OnlineCricketGameLogic::removeAllData();
        OnlineCricketGameLogic* rules = OnlineCricketGameLogic::getInstance();
        rules->init(CRICKET_STANDARD, 2);
        rules->setSceneDelegate(&calls);
        rules->setCtrlDelegate(&calls);
        rules->setOnlineDelegate(&calls);
        rules->bingCCBluetooth();
        rules->startMatch();
        OnlineCenter::recordTraffic(true);
        sounds();
        return rules;
    }
    OnlineCricketGameLogic* rules() { return OnlineCricketGameLogic::getInstance(); }
    // The function is void because ASSERT_TRUE needs that. A failed assertion leaves only this
    // helper, and the test itself runs on.
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    // The area is the multiplier, 1 to 3, and the value the number; the inner bull comes as area 4
    // with value 50.
    void theirDart(int area, int value)
    {
        GameData d = relayed(2, area, value);
        rules()->getOnlineData(&d);
    }
    void theirChange()
    {
        GameData d = relayed(3);
        rules()->getOnlineData(&d);
    }
    // Both turns of one round: mine changed from here, theirs relayed.
    void passRound()
    {
        // Must be called in my turn, since sendChangePlayer() returns false in the opponent's. The
        // round number rises with their change, not with mine.
        ASSERT_TRUE(rules()->sendChangePlayer());
        theirChange();
    }
    // Marks set directly: player index, target, count.
    void marks(int player, int target, int count) { rules()->getAreaList()[player].setAreaCount(target, count); }
    // Three marks close a target. The default -1 matches no target, so none is left out.
    void closeAll(int player, int except = -1)
    {
        for (int target : OpenArea::kTargets)
            if (target != except)
                marks(player, target, 3);
    }
    Recorder calls;
};

TEST_F(OnlineCricketGameLogicTest, OwnDartsAreSentBeforeTheyScoreAndTheTimerFollowsTheTurn)
{
    OnlineCricketGameLogic* r = start();
    dart("T20");
    EXPECT_EQ(calls.take(), (Calls{"send gameAction=2&area=3&value=20", "runLedScript 9", "updateScoreScreen 20",
                                   "StartReciprocal", "updateRoundListScreen 0", "updateResultScreen 0"}));
    dart("S7");
    EXPECT_EQ(calls.take(), (Calls{"send gameAction=2&area=1&value=7", "updateScoreScreen 0", "StartReciprocal",
                                   "updateRoundListScreen 0", "updateResultScreen 0"}))
        << "a dart on no target sends, marks nothing and lights nothing";
    dart("DB");
    // The inner bull is sent as value 50 but marks target 25. As the third dart it also brings
    // changePlayer_callback, which the two darts before it did not.
    EXPECT_EQ(calls.take(), (Calls{"send gameAction=2&area=4&value=50", "runLedScript 9", "updateScoreScreen 25",
                                   "runScoreAnimation 3combo", "changePlayer_callback", "StartReciprocal",
                                   "updateRoundListScreen 0", "updateResultScreen 0"}))
        << "3 + 0 + 2 marks: a combo";
    dart("T20");
    EXPECT_EQ(calls.take(), Calls{}) << "a fourth dart is neither sent nor scored";

    ASSERT_TRUE(r->sendChangePlayer());
    EXPECT_EQ(calls.take(),
              (Calls{"send gameAction=3&area=0&value=0", "StopReciprocal", "runChangePlayerAnimation 1",
                     "changePlayer 1", "updateRoundListScreen 1", "updateResultScreen 1", "resetChangePlayerBtn"}));
    // The opponent's darts score here without being sent back; the round changes at their change.
    theirDart(2, 19);
    // "send" is in the filter to prove its absence: a relayed dart that was sent on again would go
    // back to the device it came from.
    EXPECT_EQ(calls.take({"send", "StartReciprocal", "updateScoreScreen"}),
              (Calls{"updateScoreScreen 19", "StartReciprocal"}));
    EXPECT_EQ(r->getAreaList()[1].getAreaCount(19), 2);
    theirChange();
    // The second change of a round shows the round banner in place of the player banner; the
    // filter would catch both.
    EXPECT_EQ(calls.take({"send", "StopReciprocal", "runChange", "changePlayer "}),
              (Calls{"StopReciprocal", "runChangeRoundAnimation Round 2", "changePlayer 0"}));
    EXPECT_EQ(r->getNowRound(), 2);
}

// The board, the test entry and the relay take only what the board could report, and only in the turn
// of the one who throws.
TEST_F(OnlineCricketGameLogicTest, OnlyBoardDartsOfTheThrowersTurnReachTheMarks)
{
    OnlineCricketGameLogic* r = start();
    // The text is area%number. Refused are seven marks, 50 with an area other than 4, a negative
    // area, the number 21 and a text without the separator.
    for (const char* text : {"7%20", "1%50", "3%50", "-3%20", "2%21", "20"})
    {
        SCOPED_TRACE(text);
        r->onTest(text);
        EXPECT_EQ(calls.take(), Calls{});
        // The count is the number of the dart to be thrown next, so 1 means that none has been
        // accepted.
        EXPECT_EQ(r->getDartCount(), 1);
    }
    r->onTest("3%20");
    EXPECT_EQ(calls.take({"send"}), Calls{"send gameAction=2&area=3&value=20"});
    EXPECT_EQ(r->getAreaList()[0].getAreaCount(20), 3);

    // In the opponent's turn this device's board and test entry count for nobody.
    ASSERT_TRUE(r->sendChangePlayer());
    calls.take();
    dart("T19");
    r->onTest("3%19");
    // The host accepts the key press, yet the rules make no call and send no frame, because the
    // turn is the opponent's.
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    EXPECT_FALSE(r->sendChangePlayer());
    EXPECT_EQ(calls.take(), Calls{});
    EXPECT_EQ(r->getAreaList()[1].getAreaCount(19), 0);
    EXPECT_EQ(r->getNowDartPlayerIndex(), 1);
}

TEST_F(OnlineCricketGameLogicTest, TheMprRoundIsTheFirstRoundWithSixTargetsClosedByBoth)
{
    OnlineCricketGameLogic* r = start();
    for (int target : {20, 19, 18, 17, 16})
    {
        marks(0, target, 3);
        marks(1, target, 3);
    }
    // Now both have closed five targets, and only my 15 is missing for the sixth.
    marks(1, 15, 3);
    for (int round = 0; round < 3; ++round)
        passRound();
    // Three rounds have passed, so this is round index 3. One mark on 15 leaves five targets
    // closed by both, and 0 stands for a round not yet set. In the next round D15 makes 1 + 2 = 3
    // marks, the sixth target, and index 4 is kept.
    dart("S15");
    EXPECT_EQ(r->getMPRRound(), 0) << "15 not yet closed by me";
    passRound();
    dart("D15");
    EXPECT_EQ(r->getMPRRound(), 4) << "round index 4, the fifth round";
    passRound();
    // Six closed by both once more, in a later round: the first round stays.
    marks(0, 15, 2);
    marks(1, 15, 2);
    dart("S15");
    ASSERT_TRUE(r->sendChangePlayer());
    theirDart(1, 15);
    EXPECT_EQ(r->getAreaList()[1].getAreaCount(15), 3);
    EXPECT_EQ(r->getMPRRound(), 4) << "set once, never changed";
}

// What differs from a plain mark: the dart's stored pair, its text, its turn record, what the board is
// told, the sound and the points.
TEST_F(OnlineCricketGameLogicTest, ClosingAsTheLastOpenPlayerAndDeadTargets)
{
    struct Case
    {
        const char* name;
        int mine;   // my marks on 20 before
        int theirs; // theirs on 20
        const char* dart;
        int storedArea, storedNumber, record, marksAfter, points;
        const char* text;
        const char* shown;
        const char* sound;
        bool lit;
    };
    // With my three marks already there and the target open to the opponent, T20 gives 6 marks and
    // 3 x 20 = 60 points. With 2 marks and the opponent closed, only one more is needed: T20 is
    // stored and recorded as a single, the marks stop at 3 and no points come. On a dead target
    // the number is stored as 0, which gives the text "-" and a record of 0.
    const std::vector<Case> cases{
        {"open, closed by me before", 3, 0, "T20", 3, 20, 3, 6, 60, "T-20", "updateScoreScreen 20", "audio/t20.mp3",
         true},
        {"the last open player closes with more than needed", 2, 3, "T20", 1, 20, 1, 3, 0, "S-20", "closeScoreArea 20",
         "audio/cricket_area_close.mp3", true},
        {"the last open player closes exactly", 1, 3, "D20", 2, 20, 2, 3, 0, "D-20", "closeScoreArea 20",
         "audio/cricket_area_close.mp3", true},
        {"the last open player not yet closing", 0, 4, "D20", 2, 20, 2, 2, 0, "D-20", "updateScoreScreen 20",
         "audio/crickekx2.mp3", true},
        {"a dead target", 3, 3, "T20", 3, 0, 0, 3, 0, "-", "closeScoreArea 20", "audio/miss.mp3", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OnlineCenter::purge();
        OnlineCricketGameLogic* r = start();
        marks(0, 20, c.mine);
        marks(1, 20, c.theirs);
        // marks() leaves this index alone, so it is set by hand: 1 for the player who closed the
        // target first, 2 for the second.
        if (c.mine >= 3)
            r->getAreaList()[0].getIndex(20) = 1;
        if (c.theirs >= 3)
            r->getAreaList()[1].getIndex(20) = c.mine >= 3 ? 2 : 1;
        dart(c.dart);
        const Score turn = r->getNowScore();
        EXPECT_EQ(turn.first_area, c.storedArea);
        EXPECT_EQ(turn.first_score, c.storedNumber);
        EXPECT_EQ(r->SocreChangeText(turn.first_area, turn.first_score), c.text);
        EXPECT_EQ(r->getPlayerRoundList(0).at(0).first_count, c.record);
        EXPECT_EQ(r->getAreaList()[0].getAreaCount(20), c.marksAfter);
        EXPECT_EQ(Context::mPlayerList[0].total_Score, c.points);
        const Calls board = calls.take({"updateScoreScreen", "closeScoreArea", "runLedScript"});
        EXPECT_EQ(board, c.lit ? (Calls{"runLedScript 9", c.shown}) : Calls{c.shown});
        // The sound is searched for rather than compared with the whole list, since other sounds
        // may play with the same dart.
        const std::vector<std::string> played = sounds();
        EXPECT_NE(std::find(played.begin(), played.end(), c.sound), played.end());
    }
}

TEST_F(OnlineCricketGameLogicTest, ClosingTheSeventhTargetWinsOnEqualPointsAndEndsOnce)
{
    // My 5 marks on 20 are worth (5 - 3) x 20 = 40 points, and the single bull brings 25 from 2 to
    // 3 marks, the seventh target. Against 40 points that wins; against 60 the match goes on
    // although all my targets are closed.
    for (int theirPoints : {40, 60})
    {
        SCOPED_TRACE(theirPoints);
        OnlineCenter::purge();
        OnlineCricketGameLogic* r = start();
        closeAll(0, 25);
        marks(0, 20, 5); // 40 points once a dart recounts them
        marks(0, 25, 2);
        Context::mPlayerList[1].total_Score = theirPoints;
        dart("SB");
        EXPECT_EQ(Context::mPlayerList[0].total_Score, 40);
        const bool won = theirPoints == 40;
        EXPECT_EQ(r->IsGameOver(), won);
        EXPECT_EQ(calls.take({"StopReciprocal", "endGame"}), won ? (Calls{"StopReciprocal", "endGame"}) : Calls{});
        if (!won)
            continue;
        EXPECT_EQ(r->getWinner(), 0);

        // After the win no dart, key, button, test or relayed action changes the game.
        dart("T20");
        r->onTest("3%19");
        ASSERT_TRUE(host::Host::instance().sendChangeButton());
        EXPECT_FALSE(r->sendChangePlayer());
        theirDart(3, 20);
        theirChange();
        r->changePlayer();
        r->reThrowDart();
        EXPECT_EQ(calls.take(), Calls{});
        EXPECT_EQ(r->getNowDartPlayerIndex(), 0);
        // The winning dart moved the count from 1 to 2; the T20 thrown after it did not move it
        // again.
        EXPECT_EQ(r->getDartCount(), 2);
        EXPECT_EQ(r->getPlayerRoundList(1).size(), 0u) << "no turn record opened after the end";
        EXPECT_EQ(r->getAreaList()[1].getAreaCount(20), 0);
    }
}

TEST_F(OnlineCricketGameLogicTest, AwardsAndCombosOfATurn)
{
    struct Case
    {
        std::vector<const char*> darts;
        Calls shown; // at the third dart
        int Ton80, InABed, WhiteHorse, InTheBlack, HatTrick;
        int sBull, dBull;
    };
    // One turn shows at most one video: three T20 are also three in the same bed, but count only
    // as Ton80, and three inner bulls are no hat trick. The combo depends on marks: D20 D19 S18
    // makes 2 + 2 + 1 = 5 and has it, D20 S19 S18 makes 4 and has not.
    const std::vector<Case> cases{
        {{"T20", "T20", "T20"},
         {"runScoreAnimation video/Ton_80.mp4", "runScoreAnimation 3combo"},
         1,
         0,
         0,
         0,
         0,
         0,
         0},
        {{"T19", "T18", "T17"},
         {"runScoreAnimation video/white_horse.mp4", "runScoreAnimation 3combo"},
         0,
         0,
         1,
         0,
         0,
         0,
         0},
        {{"T18", "T18", "T18"},
         {"runScoreAnimation video/In_A_Bed.mp4", "runScoreAnimation 3combo"},
         0,
         1,
         0,
         0,
         0,
         0,
         0},
        {{"DB", "DB", "DB"},
         {"runScoreAnimation video/In_The_Black.mp4", "runScoreAnimation 3combo"},
         0,
         0,
         0,
         1,
         0,
         0,
         3},
        {{"DB", "DB", "SB"},
         {"runScoreAnimation video/Hat_Trick.mp4", "runScoreAnimation 3combo"},
         0,
         0,
         0,
         0,
         1,
         1,
         2},
        {{"D20", "D19", "S18"}, {"runScoreAnimation 3combo"}, 0, 0, 0, 0, 0, 0, 0},
        {{"D20", "S19", "S18"}, {}, 0, 0, 0, 0, 0, 0, 0},
        {{"S3", "S3", "S3"}, {}, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.darts[0]) + " " + c.darts[1] + " " + c.darts[2]);
        OnlineCenter::purge();
        start();
        for (const char* d : c.darts)
            dart(d);
        EXPECT_EQ(calls.take({"runScoreAnimation"}), c.shown);
        // The turn is passed before the award and bull counters are read. The calls this makes
        // stay in the recorder for the next case, where the runScoreAnimation filter keeps them
        // out.
        passRound();
        const Player& me = Context::mPlayerList[0];
        EXPECT_EQ(me.glory.Ton80, c.Ton80);
        EXPECT_EQ(me.glory.TIAB, c.InABed);
        EXPECT_EQ(me.glory.WH, c.WhiteHorse);
        EXPECT_EQ(me.glory.TITB, c.InTheBlack);
        EXPECT_EQ(me.glory.HT, c.HatTrick);
        EXPECT_EQ(me.sBullCount, c.sBull);
        EXPECT_EQ(me.dBullCount, c.dBull);
    }
}

// An inner bull that closes the bull with the one mark it needed is stored as one mark, and still counts
// as an inner bull; it is stored the same on the opponent's device.
TEST_F(OnlineCricketGameLogicTest, AnInnerBullThatNeedsOneMarkCountsAsAnInnerBull)
{
    OnlineCricketGameLogic* r = start();
    marks(0, 25, 3);
    marks(1, 25, 2);
    r->getAreaList()[0].getIndex(25) = 1;
    ASSERT_TRUE(r->sendChangePlayer());
    theirDart(4, 50);
    EXPECT_EQ(r->getNowScore().first_area, 1);
    EXPECT_EQ(r->getNowScore().first_score, 25);
    theirChange();
    EXPECT_EQ(Context::mPlayerList[1].dBullCount, 1);
    EXPECT_EQ(Context::mPlayerList[1].sBullCount, 0);
}

TEST_F(OnlineCricketGameLogicTest, TwentyRoundsEndAtTheLastChangeWithNoRecordAfterTheEnd)
{
    OnlineCricketGameLogic* r = start();
    EXPECT_EQ(r->getTotalRound(), 20);
    for (int round = 1; round <= 20; ++round)
    {
        ASSERT_FALSE(r->IsGameOver()) << round;
        dart("S20");
        ASSERT_TRUE(r->sendChangePlayer());
        theirDart(1, 19);
        // Drops the earlier sounds, so that the check below hears only the last change.
        if (round == 20)
            sounds();
        theirChange();
    }
    EXPECT_TRUE(r->IsGameOver());
    EXPECT_EQ(r->getWinner(), -1) << "no one wins at the round limit";
    const Calls atTheEnd = calls.take({"endGame", "StopReciprocal", "changePlayer "});
    EXPECT_EQ(std::count(atTheEnd.begin(), atTheEnd.end(), "endGame"), 1);
    // Nothing in the filter may follow endGame, so no player change comes after the end.
    EXPECT_EQ(atTheEnd.back(), "endGame");
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "audio/changeplayer.mp3"), 0);
    EXPECT_EQ(r->getPlayerRoundList(0).size(), 20u) << "no record is opened after the last round";
    EXPECT_EQ(r->getPlayerRoundList(1).size(), 20u);
    // The last record holds the single S20 of round 20; no second dart was thrown, so its count is
    // 0.
    EXPECT_EQ(r->getPlayerRoundList(0).back().first_count, 1);
    EXPECT_EQ(r->getPlayerRoundList(0).back().second_count, 0);
    // Twenty single 20s give 20 marks. The first three close the target and the other 17 score,
    // 340 points, as the opponent throws only at 19 and never closes 20.
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 17 * 20);
}

TEST_F(OnlineCricketGameLogicTest, TheFinalRoundSoundPlaysAsRoundTwentyBegins)
{
    OnlineCricketGameLogic* r = start();
    // Eighteen full rounds lead from round 1 to round 19. The sounds are then dropped, so the
    // single final round sound must come from the one change into round 20.
    for (int round = 1; round <= 18; ++round)
        passRound();
    EXPECT_EQ(r->getNowRound(), 19);
    sounds();
    passRound();
    EXPECT_EQ(r->getNowRound(), 20);
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "audio/finalround.mp3"), 1);
}

} // namespace
