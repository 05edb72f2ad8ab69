// The results screen: competition ranking and its view, the result lines, exactly what it writes to the
// database after games played from the board, that it writes a game once, the board's change button, the
// share, and the way home.
#include "results/EndGameScene.h"
#include "SetupTestFixture.h"
#include "core/PendingResults.h"
#include "engine/FileUtils.h"
#include "engine/ScreenCapture.h"
#include "games/count_up/CountUpGameScene.h"
#include "games/cricket/CricketGameScene.h"
#include "games/zero_one/GameOneScene.h"
#include "setup/SelectGameScene.h"
#include "setup/SelectPlayerScene.h"
#include "shell/MainScene.h"
#include "support/DatabaseFaults.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using setup_test::kOwner;
using setup_test::kStoredGuest;
using setup_test::player;

namespace
{

using Names = std::vector<std::string>;
using Rows = std::vector<std::vector<std::string>>;

class Results : public setup_test::SetupScreenTest
{
protected:
    // The players of a finished game with these totals, in throwing order.
    static void finished(const std::vector<int>& totals)
    {
        std::vector<Player> players;
        const char* names[] = {kOwner, "Guest", kStoredGuest, "Guest"};
        for (size_t i = 0; i < totals.size(); ++i)
            players.push_back(player(names[i], i == 0));
        Context::setPlayerOrder(players);
        for (size_t i = 0; i < totals.size(); ++i)
            Context::mPlayerList[i].total_Score = totals[i];
    }
    EndGameScene* showResults(GameType::GameType type)
    {
        run(EndGameScene::createScene(type));
        return running<EndGameScene>();
    }
    std::vector<std::string> lines(int slot) { return resultLines(slot); }
    bool visible(const std::string& path) { return find(path) && find(path)->isVisible(); }
};

TEST_F(Results, EqualTotalsSharePlaceAndTheNextTotalTakesItsOwnPosition)
{
    const struct
    {
        GameType::GameType type;
        std::vector<int> totals;
        std::vector<int> ranks;
        const char* background;
    } cases[] = {
        {GameType::TYPE_01, {40, 40, 120}, {1, 1, 3}, "game_bg1.jpg"},
        {GameType::TYPE_CRICKET, {90, 120}, {2, 1}, "game_bg1.jpg"},
        {GameType::TYPE_CUT_THROAT, {30, 0, 30}, {2, 1, 2}, "game_bg1.jpg"},
        {GameType::TYPE_COUNT_UP, {100, 300, 300, 50}, {3, 1, 1, 4}, "game_bg2.jpg"},
        {GameType::TYPE_01, {0}, {1}, "game_bg0.jpg"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        finished(c.totals);
        showResults(c.type);
        for (size_t i = 0; i < c.totals.size(); ++i)
        {
            const std::string slot = std::to_string(i);
            EXPECT_EQ(Context::mPlayerList[i].rank, c.ranks[i]) << "slot " << i;
            EXPECT_EQ(visible("//win" + slot), c.ranks[i] == 1) << "slot " << i;
            Node* index = find("//Player" + slot + "_msg/index");
            ASSERT_EQ(index->getChildrenCount(), 1u);
            Node* mark = index->getChildren().front();
            if (c.ranks[i] == 1)
                EXPECT_EQ(mark->getDescriptionTexture(), "Res/endgame/1st_word.png");
            else
                EXPECT_EQ(mark->getDescriptionText(), std::to_string(c.ranks[i]));
        }
        // The throwing order stays.
        EXPECT_EQ(Context::mPlayerList[0].name, kOwner);
        EXPECT_EQ(find("Scene/bg")->getDescriptionTexture(), c.background);
        for (size_t i = c.totals.size(); i < 4; ++i)
            EXPECT_EQ(textAt("//Player" + std::to_string(i) + "/Text"), "");
    }
}

// A Cricket game is won by closing every target, also on points equal to another's (both 0, say): the
// results must then show one winner, the closer, and not two players in first place. A game ended by the
// round limit has no winner and equal points stay a shared place.
TEST_F(Results, ACricketGameRanksItsWinnerFirstAndThenByPoints)
{
    const struct
    {
        const char* what;
        CricketGameType type;
        std::vector<int> totals;
        int winner; // -1: the round limit ends the game
        std::vector<int> ranks;
    } cases[] = {
        {"first thrower closes at 0:0", CRICKET_STANDARD, {0, 0}, 0, {1, 2}},
        {"second thrower closes at 0:0", CRICKET_STANDARD, {0, 0}, 1, {2, 1}},
        {"closer level with one, ahead of one", CRICKET_STANDARD, {40, 40, 0}, 1, {2, 1, 3}},
        {"cut-throat closer on equal points", CRICKET_CUT_THROAT, {0, 0, 30}, 1, {2, 1, 3}},
        {"round limit at 0:0", CRICKET_STANDARD, {0, 0}, -1, {1, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        finished(c.totals);
        const int count = static_cast<int>(c.totals.size());
        CricketGameLogic::removeAllData();
        CricketGameLogic* cricket = CricketGameLogic::getInstance();
        cricket->init(c.type, count);
        for (int i = 0; i < count; ++i)
            Context::mPlayerList[static_cast<size_t>(i)].total_Score = c.totals[static_cast<size_t>(i)];
        if (c.winner < 0)
        {
            cricket->setTotalRound(1);
            for (int i = 0; i < count; ++i)
                cricket->changePlayer();
        }
        else
        {
            for (int i = 0; i < c.winner; ++i)
                cricket->changePlayer();
            for (int target : OpenArea::kTargets)
                cricket->getAreaList()[static_cast<size_t>(c.winner)].getAreaCount(target) = 3;
            cricket->getAreaList()[static_cast<size_t>(c.winner)].getAreaCount(25) = 2;
            // Standard points come from the marks beyond three.
            if (c.type == CRICKET_STANDARD)
                cricket->getAreaList()[static_cast<size_t>(c.winner)].getAreaCount(20) =
                    3 + c.totals[static_cast<size_t>(c.winner)] / 20;
            cricket->filterScore(5, 50);
        }
        ASSERT_TRUE(cricket->IsGameOver());
        ASSERT_EQ(cricket->getWinner(), c.winner);
        showResults(c.type == CRICKET_CUT_THROAT ? GameType::TYPE_CUT_THROAT : GameType::TYPE_CRICKET);
        for (int i = 0; i < count; ++i)
        {
            const std::string slot = std::to_string(i);
            EXPECT_EQ(Context::mPlayerList[static_cast<size_t>(i)].rank, c.ranks[static_cast<size_t>(i)]) << slot;
            EXPECT_EQ(visible("//win" + slot), c.ranks[static_cast<size_t>(i)] == 1) << slot;
        }
    }
}

TEST_F(Results, TheLinesShowTheRatingTheScoreAndTheAwardsEarned)
{
    finished({0, 0, 0});
    CricketGameLogic* cricket = CricketGameLogic::getInstance();
    cricket->init(CRICKET_STANDARD, 3);
    Context::mPlayerList[0].total_Score = 120;
    Context::mPlayerList[1].total_Score = 90;
    Context::mPlayerList[2].total_Score = 60;
    Player& owner = Context::mPlayerList[0];
    owner.glory.Ton80 = 1;
    owner.glory.WH = 2;
    owner.glory.LowTon = 3;
    std::vector<Round_item>& first = cricket->getPlayerRoundList(0);
    first.clear();
    first.push_back({3, 0, 2});
    first.push_back({-1, 1, 0});
    first.push_back({0, 0, 0});
    cricket->getPlayerRoundList(1).push_back({1, 1, 1});
    // The third player never began a turn: no rate to show or keep.
    showResults(GameType::TYPE_CRICKET);
    EXPECT_EQ(lines(0), (Names{"MPR: 2.00", "分数: 120", "Ton 80: 1", "White Horse: 2", "Low Ton: 3"}));
    EXPECT_EQ(lines(1), (Names{"MPR: 3.00", "分数: 90"}));
    EXPECT_EQ(lines(2), (Names{"MPR: 0.00", "分数: 60"}));
    EXPECT_EQ(textAt("//Player0/Text"), kOwner);
    EXPECT_EQ(textAt("//Player1/Text"), "Guest1");
    EXPECT_EQ(find("//Player0/icon")->getDescriptionTexture(), "Res/selectplayer/VarorOzer_master.png");
    EXPECT_EQ(find("//Player1/icon")->getDescriptionTexture(), "Res/selectplayer/VarorOzer_blue_men.png");
    EXPECT_EQ(find("//Player2/icon")->getDescriptionTexture(), "Res/selectplayer/VarorOzer_yellow_men.png");
    // The rates go to the players' histories; an anonymous guest has none to keep one in.
    EXPECT_EQ(rows("SELECT NameId, printf('%.2f', R19), printf('%.2f', R20) FROM MPR ORDER BY rowid"),
              (Rows{{"1", "0.00", "2.00"}, {"2", "0.00", "0.00"}}));
}

// The results know no game's rules: what the ending game hands them is what they rank, show, keep and play
// again. A screen that still read a rules object (here a fresh Cricket one, with no winner and no turns)
// would rank on points alone, show no rate and keep none.
TEST_F(Results, TheOutcomeTheGameHandsOverIsWhatTheResultsShowKeepAndPlayAgain)
{
    finished({40, 40, 0});
    CricketGameLogic::removeAllData();
    static int played = 0;
    played = 0;
    GameOutcome outcome;
    outcome.winner = 1;
    outcome.marksPerRound = {std::nullopt, 2.5f, 1.5f};
    outcome.again = []() -> Scene*
    {
        ++played;
        return CountUpGameScene::createScene();
    };
    run(EndGameScene::createScene(GameType::TYPE_CRICKET, outcome));
    ASSERT_NE(running<EndGameScene>(), nullptr);
    EXPECT_EQ(Context::mPlayerList[0].rank, 2);
    EXPECT_EQ(Context::mPlayerList[1].rank, 1);
    EXPECT_EQ(lines(0), (Names{"MPR: 0.00", "分数: 40"}));
    EXPECT_EQ(lines(1), (Names{"MPR: 2.50", "分数: 40"}));
    EXPECT_EQ(lines(2), (Names{"MPR: 1.50", "分数: 0"}));
    // The owner began no turn and keeps no rate; the anonymous guest has no row to keep one in.
    EXPECT_EQ(rows("SELECT NameId, printf('%.2f', R20) FROM MPR ORDER BY rowid"), (Rows{{"1", "0.00"}, {"2", "1.50"}}));
    ASSERT_TRUE(tap("//Button_again"));
    settle();
    EXPECT_EQ(played, 1);
    EXPECT_NE(running<CountUpGameScene>(), nullptr);
}

TEST_F(Results, CutThroatAndCountUpGamesShowNoRatingAndAddNoHistory)
{
    for (GameType::GameType type : {GameType::TYPE_CUT_THROAT, GameType::TYPE_COUNT_UP})
    {
        SCOPED_TRACE(static_cast<int>(type));
        finished({10, 20});
        Context::mPlayerList[0].sBullCount = 2;
        showResults(type);
        EXPECT_EQ(lines(0), Names{"分数: 10"});
    }
    EXPECT_TRUE(rows("SELECT * FROM PPD").empty());
    EXPECT_EQ(rows("SELECT R20 FROM MPR ORDER BY rowid"), (Rows{{"0.0"}, {"0.0"}}));
    EXPECT_EQ(rows("SELECT Name, SB FROM GameData ORDER BY ID"), (Rows{{kOwner, "4"}, {kStoredGuest, "0"}}));
}

} // namespace

namespace
{

// A game screen that asks twice for the results of its game, before the first results screen has entered,
// must not have the game counted twice.
TEST_F(Results, AGameIsWrittenOnceWhenItsResultsAreAskedForTwice)
{
    finished({0, 10, 20});
    Context::mPlayerList[0].glory.Ton80 = 1;
    Context::mPlayerList[0].roundScores.push_back(Score());
    Scene* first = EndGameScene::createScene(GameType::TYPE_01);
    Scene* second = EndGameScene::createScene(GameType::TYPE_01);
    director()->replaceScene(first);
    director()->replaceScene(second);
    settle();
    EXPECT_EQ(counters()[0][4], "1");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PPD"), Rows{{"2"}});
    // The next game's results are written again.
    finished({0, 10, 20});
    Context::mPlayerList[0].glory.Ton80 = 1;
    showResults(GameType::TYPE_01);
    EXPECT_EQ(counters()[0][4], "2");
}

// Two players of one game under one name share the stored player: each one's counts are added, neither
// overwrites the other's.
TEST_F(Results, TwoPlayersOfTheSameNameBothAddTheirCounts)
{
    Context::setPlayerOrder({player(kStoredGuest), player(kStoredGuest)});
    Context::mPlayerList[0].glory.Ton80 = 1;
    Context::mPlayerList[0].sBullCount = 1;
    Context::mPlayerList[1].glory.Ton80 = 2;
    Context::mPlayerList[1].dBullCount = 2;
    showResults(GameType::TYPE_CUT_THROAT);
    EXPECT_EQ(counters()[1],
              (std::vector<std::string>{kStoredGuest, "1", "1", "2", "3", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(Results, TheBoardsChangeButtonRestartsASingleGameAndDoesNothingForOtherKinds)
{
    finished({0, 40});
    GameOneLogic::getInstance()->init(2, 301);
    showResults(GameType::TYPE_01);
    EXPECT_FALSE(visible("//Button_next"));
    EXPECT_TRUE(visible("//Button_again"));
    sounds();
    change();
    settle();
    EXPECT_NE(running<GameOneScene>(), nullptr);
    EXPECT_EQ(GameOneLogic::getInstance()->getNowRound(), 1);

    for (GameType::GameType type : {GameType::TYPE_CUT_THROAT, GameType::TYPE_COUNT_UP})
    {
        SCOPED_TRACE(static_cast<int>(type));
        finished({0, 40});
        showResults(type);
        change();
        settle();
        EXPECT_NE(running<EndGameScene>(), nullptr);
        EXPECT_FALSE(visible("//Button_next"));
    }
}

TEST_F(Results, AgainRestartsTheGameOfEachKind)
{
    const struct
    {
        GameType::GameType type;
        const char* screen;
    } cases[] = {
        {GameType::TYPE_CRICKET, "CricketGameScene"},
        {GameType::TYPE_CUT_THROAT, "CricketGameScene"},
        {GameType::TYPE_COUNT_UP, "CountUpGameScene"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.screen);
        finished({10, 40});
        showResults(c.type);
        ASSERT_TRUE(tap("//Button_again"));
        settle();
        Scene* running = director()->getRunningScene();
        ASSERT_FALSE(running->getChildren().empty());
        EXPECT_EQ(running->getChildren().front()->getTypeName(), c.screen);
    }
}

TEST_F(Results, ShareOpensOneDialogPerCaptureAndLogsAFailedCapture)
{
    finished({0, 40});
    EndGameScene* results = showResults(GameType::TYPE_01);
    darts_test::LogCapture log;
    ASSERT_TRUE(tap("//Button_facebook"));
    ASSERT_TRUE(tap("//Button_facebook"));
    EXPECT_TRUE(results->isSharing());
    frames(2);
    const auto& shared = social::FacebookPlugin::getInstance()->shared();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].title, "Solvanix");
    EXPECT_EQ(shared[0].imagePath, dir_.path() + "screen.png");
    EXPECT_TRUE(log.contains("capture ::" + dir_.path() + "screen.png"));
    EXPECT_TRUE(log.containsSubstring("the screen capture failed"));
    EXPECT_FALSE(results->isSharing());

    // A capture that works shares its picture; the screen may be left before it reports.
    ScreenCapture::setCapturer([](const std::string& path)
                               { return FileUtils::getInstance()->writeStringToFile("png", path); });
    log.clear();
    ASSERT_TRUE(tap("//Button_facebook"));
    ASSERT_TRUE(tap("//Button_home"));
    settle();
    ScreenCapture::setCapturer(nullptr);
    EXPECT_EQ(shared.size(), 2u);
    EXPECT_FALSE(log.containsSubstring("the screen capture failed"));
}

// Home leaves the game-type menu and the player choice beneath every game: without clearing the stack it
// grew by a scene with every game.
TEST_F(Results, HomeLeavesOnlyTheMainMenuOnTheStack)
{
    for (int round = 0; round < 3; ++round)
    {
        runAlone(SelectGameScene::createScene());
        director()->pushScene(SelectPlayerScene::createScene("COUNT UP"));
        settle();
        finished({10, 40});
        run(EndGameScene::createScene(GameType::TYPE_COUNT_UP));
        ASSERT_EQ(director()->getSceneCount(), 2u);
        ASSERT_TRUE(tap("//Button_home"));
        settle();
        EXPECT_EQ(director()->getSceneCount(), 1u);
        EXPECT_NE(running<MainScene>(), nullptr);
    }
}

} // namespace

namespace
{

class ResultsSaving : public Results
{
protected:
    void TearDown() override
    {
        SqlUtil::setBusyTimeout(SqlUtil::kBusyTimeoutMs);
        Results::TearDown();
    }
    std::string dbPath() const { return dir_.path() + "save.db"; }
    // A finished 01 game of the owner, an anonymous guest and the stored guest, each with a turn and awards.
    void finishedGame()
    {
        finished({0, 40, 60});
        for (Player& p : Context::mPlayerList)
        {
            p.roundScores.push_back(Score());
            p.glory.Ton80 = 1;
            p.sBullCount = 2;
        }
    }
    Rows everything() { return rows("SELECT 'G', Name, SB, Ton80 FROM GameData UNION ALL " + kPpdRows); }
    inline static const std::string kPpdRows = "SELECT 'P', NameId, R20, 0 FROM PPD ORDER BY 1, 2";
};

TEST_F(ResultsSaving, ASaveRefusedForGoodIsShownInOneLineAndNothingOfTheGameIsWritten)
{
    const Rows before = everything();
    // A failure after the first player's writes.
    darts_test::runOnFile(dbPath(), "CREATE TRIGGER fault BEFORE UPDATE OF SB ON GameData WHEN NEW.Name='" +
                                        std::string(kStoredGuest) + "' BEGIN SELECT RAISE(ABORT, 'injected'); END");
    finishedGame();
    showResults(GameType::TYPE_01);
    EXPECT_EQ(textAt("Scene/Text_saveFailed"), "The results of this game could not be saved (injected)");
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(PendingResults::getInstance()->waitingGames(), 0u);
    darts_test::runOnFile(dbPath(), "DROP TRIGGER fault");
    // Saved, the screen says nothing about it.
    finishedGame();
    showResults(GameType::TYPE_01);
    EXPECT_FALSE(exists("Scene/Text_saveFailed"));
    EXPECT_NE(everything(), before);
}

TEST_F(ResultsSaving, ALockReleasedSoonIsWaitedForAndTheGameIsSaved)
{
    finishedGame();
    {
        darts_test::HeldWriteLock other(dbPath());
        other.releaseAfter(std::chrono::milliseconds(200));
        showResults(GameType::TYPE_01);
    }
    EXPECT_FALSE(exists("Scene/Text_saveFailed"));
    EXPECT_EQ(counters()[0][2], "2");
    EXPECT_EQ(counters()[1][2], "2");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PPD"), Rows{{"2"}});
}

TEST_F(ResultsSaving, StoredPlayersNamedLikeAnonymousGuestsKeepTheirOwnResults)
{
    // Rows stored before such names were refused: an owner "Guest" and a guest "Guest1".
    darts_test::runOnFile(dbPath(), "DELETE FROM GameData; DELETE FROM PPR; DELETE FROM MPR");
    darts_test::runOnFile(dbPath(), "INSERT INTO GameData(ID, Name, Type, SB, DB, HighTon, LowTon, Ton80, HT, WH, "
                                    "TITB, TIAB) VALUES(1, 'Guest', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
                                    "(2, 'Guest1', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    Context::setPlayerOrder({player("Guest", true), player("Guest"), player("Guest1")});
    EXPECT_EQ(Context::mPlayerList[0].name, "Guest");
    EXPECT_EQ(Context::mPlayerList[1].name, "Guest1");
    EXPECT_TRUE(Context::mPlayerList[1].isAnonymous);
    EXPECT_EQ(Context::mPlayerList[2].name, "Guest1");
    const int sBulls[] = {1, 5, 3};
    for (size_t i = 0; i < 3; ++i)
    {
        Player& p = Context::mPlayerList[i];
        p.sBullCount = sBulls[i];
        p.total_Score = static_cast<int>(i) * 10;
        p.roundScores.push_back(Score());
        p.roundScores.back().first_area = 1;
        p.roundScores.back().first_score = 10 * (static_cast<int>(i) + 1);
        p.roundScores.back().second_area = -1;
        p.roundScores.back().third_area = -1;
    }
    showResults(GameType::TYPE_01);
    // The owner's and the stored guest's own counts and ratings; nothing of the anonymous guest's 5 bulls.
    EXPECT_EQ(rows("SELECT Name, SB FROM GameData ORDER BY ID"), (Rows{{"Guest", "1"}, {"Guest1", "3"}}));
    EXPECT_EQ(ppd(), (Rows{{"1", "0.00", "3.33"}, {"2", "0.00", "10.00"}}));
}

} // namespace
