// The screens against a database file in trouble: held by another connection at a game's end or while the
// main menu is entered, read-only (the file or its folder), full (SQLite's page limit) and damaged; what the
// user is told, that no frame freezes, and that no result is lost or written twice.
#include "SetupTestFixture.h"
#include "core/AlertDailogLayer.h"
#include "core/Language.h"
#include "core/PendingResults.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "online/client/OnlineUserProfile.h"
#include "online/social/DailogLocalAddGuestLayer.h"
#include "players/DailogCreatGuestPlayerLayer.h"
#include "players/DailogEditGusetNameLayer.h"
#include "players/DailogEditPlayerNameLayer.h"
#include "players/DailogSetNameLayer.h"
#include "players/MyPageScene.h"
#include "results/EndGameScene.h"
#include "shell/MainScene.h"
#include "support/DatabaseFaults.h"
#include "support/TestEnvironment.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"
#include "ui/TextField.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using setup_test::kOwner;
using setup_test::kStoredGuest;
using setup_test::player;

namespace
{

using Rows = std::vector<std::vector<std::string>>;

class DatabaseTrouble : public setup_test::SetupScreenTest
{
protected:
    void TearDown() override
    {
        SqlUtil::setBusyTimeout(SqlUtil::kBusyTimeoutMs);
        SetupScreenTest::TearDown();
    }
    std::string dbPath() const { return dir_.path() + "save.db"; }
    std::string pendingFile() const { return dir_.path() + PendingResults::kFileName; }

    // A finished 01 game of the owner and the stored guest, each with a turn, a ton 80 and two outer bulls,
    // chosen from the names the player choice read.
    void finishGame()
    {
        SqlUtil::getMyName();
        SqlUtil::getNameList();
        Context::setPlayerOrder({player(kOwner, true), player(kStoredGuest)});
        for (Player& p : Context::mPlayerList)
        {
            p.total_Score = 40;
            p.roundScores.push_back(Score());
            p.roundScores.back().first_area = 1;
            p.roundScores.back().first_score = 20;
            p.roundScores.back().second_area = -1;
            p.roundScores.back().third_area = -1;
            p.glory.Ton80 = 1;
            p.sBullCount = 2;
        }
    }
    void showResults() { run(EndGameScene::createScene(GameType::TYPE_01)); }
    // Each stored player's name, outer bulls and ton 80s, and the number of PPD values above 0.
    Rows saved()
    {
        return rows("SELECT Name, SB, Ton80, (SELECT COUNT(*) FROM PPD WHERE NameId=ID AND R20>0) + "
                    "(SELECT COUNT(*) FROM PPD WHERE NameId=ID AND R19>0) FROM GameData ORDER BY ID");
    }
    std::string saveLine() { return exists("Scene/Text_saveFailed") ? textAt("Scene/Text_saveFailed") : ""; }
    // The message boxes on the running screen (below its top layer too), by their texts.
    std::vector<std::string> boxes()
    {
        std::vector<std::string> texts;
        collectBoxes(scene(), texts);
        return texts;
    }
    static void collectBoxes(Node* node, std::vector<std::string>& texts)
    {
        if (!node)
            return;
        for (Node* child : node->getChildren())
        {
            if (child->getName() == AlertDailogLayer::kName)
            {
                Node* shown = ui::findNode<Node>(child->getChildByName("Layer"), "dailog/Text");
                texts.push_back(shown ? shown->getDescriptionText() : "");
            }
            collectBoxes(child, texts);
        }
    }
    int nameDialogs() { return static_cast<int>(exists("//DailogSetNameLayer")); }
    void enterMainMenu()
    {
        runAlone(MainScene::createScene());
        frames(2);
    }
};

const Rows kNothingSaved{{kOwner, "0", "0", "0"}, {kStoredGuest, "0", "0", "0"}};
const Rows kSavedOnce{{kOwner, "2", "1", "1"}, {kStoredGuest, "2", "1", "1"}};

// Regression: another program holding the file past the wait at a game's end froze every frame for the whole
// wait, then showed the results as lost for good, and the players' counters were already reset. Now the
// results are kept and written once the lock is gone, once, and no frame waits more than half a second.
TEST_F(DatabaseTrouble, ALockAtTheGamesEndKeepsTheResultsAndWritesThemOnceWhenItIsGone)
{
    for (double lockSeconds : {1.5, 5.0, 10.0})
    {
        SCOPED_TRACE(lockSeconds);
        SqlUtil::init();
        darts_test::runOnFile(dbPath(), "UPDATE GameData SET SB=0, Ton80=0; DELETE FROM PPD");
        auto lock = std::make_unique<darts_test::HeldWriteLock>(dbPath());
        finishGame();
        showResults();
        EXPECT_EQ(saveLine(), Language::getStringByKey("results_save_later"));
        EXPECT_EQ(PendingResults::getInstance()->waitingGames(), 1u);
        EXPECT_TRUE(std::filesystem::exists(pendingFile()));
        // The lock holds for its time on the program's clock; the retries find it and wait only briefly.
        for (double t = 0; t + 0.5 < lockSeconds; t += 0.5)
            step(0.5);
        lock.reset();
        EXPECT_EQ(saved(), kNothingSaved);
        step(PendingResults::kRetryInterval + 0.1);
        EXPECT_EQ(saved(), kSavedOnce);
        EXPECT_FALSE(std::filesystem::exists(pendingFile()));
        step(10);
        EXPECT_EQ(saved(), kSavedOnce);
        // Once saved, nothing more is shown.
        EXPECT_EQ(saveLine(), Language::getStringByKey("results_save_later"));
        EXPECT_TRUE(boxes().empty());
        EXPECT_LE(SqlUtil::longestFrameWaitMs(), 500);
    }
}

// Regression: results that could not be written were lost when the program stopped. They are in the pending
// file and written at the next start; a file left behind by a stop right after they were written (the game's
// mark is in the database) does not write them a second time.
TEST_F(DatabaseTrouble, ResultsKeptWhenTheProgramStopsAreWrittenOnceAtTheNextStart)
{
    {
        darts_test::HeldWriteLock lock(dbPath());
        finishGame();
        showResults();
    }
    const std::string kept = dir_.path() + "kept-pending.txt";
    std::filesystem::copy_file(pendingFile(), kept);
    darts_test::LogCapture log;
    SqlUtil::init();
    EXPECT_EQ(saved(), kSavedOnce);
    EXPECT_FALSE(std::filesystem::exists(pendingFile()));
    std::filesystem::copy_file(kept, pendingFile());
    SqlUtil::init();
    EXPECT_EQ(saved(), kSavedOnce);
    EXPECT_TRUE(log.containsSubstring("is written already"));
    EXPECT_FALSE(std::filesystem::exists(pendingFile()));
    // A file another program wrote is no game of ours.
    std::ofstream(pendingFile()) << "darts pending results 1\ngame x\nresult 1 1 nan 1 2 3 0 0 0 0 0 0 0 41\n";
    SqlUtil::init();
    EXPECT_EQ(PendingResults::getInstance()->waitingGames(), 0u);
    EXPECT_EQ(saved(), kSavedOnce);
}

// Regression: waiting results addressed by name would have gone to nobody after a rename. They follow their
// player's row; a player deleted before they are written loses them with a log line.
TEST_F(DatabaseTrouble, WaitingResultsFollowTheirPlayersRow)
{
    finishGame();
    {
        darts_test::HeldWriteLock lock(dbPath());
        showResults();
    }
    ASSERT_TRUE(SqlUtil::updateMasterName("Anne", ""));
    SqlUtil::deleteGuest(kStoredGuest);
    darts_test::LogCapture log;
    step(PendingResults::kRetryInterval + 0.1);
    EXPECT_EQ(saved(), (Rows{{"Anne", "2", "1", "1"}}));
    EXPECT_TRUE(log.containsSubstring("is no longer stored; the results of the game for that player are dropped"));
    EXPECT_EQ(PendingResults::getInstance()->waitingGames(), 0u);
}

// Regression: a full disk lost the game for good. It waits like a lock, and is written once there is room.
TEST_F(DatabaseTrouble, AFullDatabaseKeepsTheResultsUntilThereIsRoom)
{
    darts_test::makeWritesGrow(dbPath());
    {
        darts_test::PageLimit full;
        finishGame();
        showResults();
        EXPECT_EQ(saveLine(), Language::getStringByKey("results_save_later"));
        step(PendingResults::kRetryInterval * 2);
        EXPECT_EQ(saved(), kNothingSaved);
    }
    step(PendingResults::kRetryInterval + 0.1);
    EXPECT_EQ(saved(), kSavedOnce);
}

// Regression: a lock while the main menu was entered counted as "no owner": the first-start dialog came back
// over the stored owner, prefilled with the default name, and its OK renamed him. Now a file that cannot be
// read shows no dialog and writes nothing; once it can be read, the dialog comes only if no owner is stored.
TEST_F(DatabaseTrouble, ALockWhileTheMainMenuIsEnteredShowsNoDialogAndRenamesNobody)
{
    UserDefault::getInstance()->setBoolForKey("FirstStart", true);
    for (double lockSeconds : {1.5, 5.0, 10.0})
    {
        SCOPED_TRACE(lockSeconds);
        {
            darts_test::HeldWriteLock lock(dbPath());
            enterMainMenu();
            for (double t = 0; t < lockSeconds; t += 0.5)
            {
                step(0.5);
                EXPECT_EQ(nameDialogs(), 0);
            }
        }
        step(1.5);
        EXPECT_EQ(nameDialogs(), 0);
        EXPECT_EQ(rows("SELECT Name FROM GameData WHERE Type=0"), Rows{{kOwner}});
    }
    // Without an owner, the dialog waits for a read that succeeds.
    darts_test::runOnFile(dbPath(), "DELETE FROM GameData WHERE Type=0");
    {
        darts_test::HeldWriteLock lock(dbPath());
        enterMainMenu();
        step(3);
        EXPECT_EQ(nameDialogs(), 0);
    }
    step(1.5);
    EXPECT_EQ(nameDialogs(), 1);
    EXPECT_LE(SqlUtil::longestFrameWaitMs(), 500);
}

// Regression: with save.db read-only (or in a read-only folder) the first-start dialog refused every name with
// "Name Repeat" and never closed, covering the menu. It closes, one box says that nothing can be saved, the
// dialog stays away for this start, and a game is played to its results with their one failure line.
TEST_F(DatabaseTrouble, AReadOnlyDatabaseClosesTheFirstStartDialogAndSaysSoOnce)
{
    for (bool folder : {false, true})
    {
        SCOPED_TRACE(folder ? "a read-only folder" : "a read-only file");
        darts_test::runOnFile(dbPath(), "DELETE FROM GameData WHERE Type=0");
        UserDefault::getInstance()->setBoolForKey("FirstStart", false);
        darts_test::ImmutableFlag flag(folder ? dir_.path() : dbPath());
        if (!flag.set())
            GTEST_SKIP() << "the file system has no immutable flag here";
        SqlUtil::init();
        EXPECT_FALSE(SqlUtil::isWritable());
        enterMainMenu();
        ASSERT_EQ(nameDialogs(), 1);
        EXPECT_TRUE(boxes().empty());
        auto* box = dynamic_cast<ui::EditBox*>(find("//DailogSetNameLayer/Layer/dailog/editText"));
        ASSERT_NE(box, nullptr);
        box->setText("Olga");
        ASSERT_TRUE(tap("//DailogSetNameLayer/Layer/dailog/Button_ok"));
        frames(2);
        EXPECT_EQ(nameDialogs(), 0);
        EXPECT_EQ(boxes(), std::vector<std::string>{Language::getStringByKey("db_cannot_save")});
        enterMainMenu();
        EXPECT_EQ(nameDialogs(), 0);
        EXPECT_TRUE(boxes().empty());
        finishGame();
        showResults();
        EXPECT_EQ(saveLine(), std::string("The results of this game could not be saved (") +
                                  (folder ? "unable to open database file" : "attempt to write a readonly database") +
                                  ")");
        EXPECT_EQ(PendingResults::getInstance()->waitingGames(), 0u);
    }
}

// Regression: a damaged file was set aside without a word. The start that does it says so once, with where
// the old file was kept, above the first-start dialog of the fresh database.
TEST_F(DatabaseTrouble, ADamagedDatabaseIsToldOnceWithWhereTheOldFileIs)
{
    std::ofstream(dbPath(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    SqlUtil::init();
    enterMainMenu();
    std::string told = Language::getStringByKey("db_damaged");
    told.replace(told.find("%s"), 2, dbPath() + ".damaged");
    EXPECT_EQ(boxes(), std::vector<std::string>{told});
    EXPECT_EQ(nameDialogs(), 1);
    enterMainMenu();
    EXPECT_TRUE(boxes().empty());
}

// Regression: every database failure in the player dialogs read "Name Repeat". A taken name still does; a
// store that fails otherwise says the player could not be saved, and the dialog stays open.
TEST_F(DatabaseTrouble, ThePlayerDialogsTellATakenNameFromAFailedStore)
{
    runAlone(MainScene::createScene());
    struct Case
    {
        const char* what;
        std::function<PlayerDialog*()> make;
    };
    const Case cases[] = {
        {"guest creator", [] { return DailogCreatGuestPlayerLayer::creatDailog(); }},
        {"owner editor", [] { return DailogEditPlayerNameLayer::creatDailog(EditType::MASTER, kOwner); }},
        {"guest editor", [] { return DailogEditGusetNameLayer::creatDailog(EditType::GUEST, kStoredGuest); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (bool taken : {true, false})
        {
            if (!taken)
                darts_test::runOnFile(dbPath(), "CREATE TRIGGER refuseInsert BEFORE INSERT ON GameData BEGIN SELECT "
                                                "RAISE(ABORT, 'injected'); END; CREATE TRIGGER refuseUpdate BEFORE "
                                                "UPDATE ON GameData BEGIN SELECT RAISE(ABORT, 'injected'); END");
            RefPtr<PlayerDialog> dialog(c.make());
            show(dialog.get());
            step(0.25);
            auto* field =
                dynamic_cast<ui::TextField*>(ui::findNode<Node>(dialog->getChildByName("Layer"), "dailog/editText"));
            ASSERT_NE(field, nullptr);
            // The guest's name for the owner, the owner's for a guest: taken either way.
            field->setString(taken ? (std::string(c.what) == "owner editor" ? kStoredGuest : kOwner) : "Zed");
            ASSERT_TRUE(tap(ui::findNode<Node>(dialog->getChildByName("Layer"), "dailog/Button_ok")));
            EXPECT_EQ(boxes(),
                      std::vector<std::string>{taken ? "Name Repeat" : Language::getStringByKey("player_not_saved")});
            EXPECT_EQ(dialog->getParent(), scene()) << "the dialog stays open";
            dialog->removeFromParentAndCleanup(true);
            if (!taken)
                darts_test::runOnFile(dbPath(), "DROP TRIGGER refuseInsert; DROP TRIGGER refuseUpdate");
        }
    }
    EXPECT_EQ(rows("SELECT Name FROM GameData ORDER BY ID"), (Rows{{kOwner}, {kStoredGuest}}));
}

// Regression: an online user whose nickname is the owner's was stored as a guest of that name, and the
// owner's statistics were then split between two rows. The guest-store dialog refuses it and says why.
TEST_F(DatabaseTrouble, AnOnlineUserBearingTheOwnersNameIsNotStored)
{
    runAlone(MainScene::createScene());
    OnlineUserProfile profile;
    profile.setUserID(9);
    profile.setNickName(kOwner);
    RefPtr<DailogLocalAddGuestLayer> dialog(DailogLocalAddGuestLayer::creatDailog(&profile));
    bool reported = true;
    dialog->callback = [&](bool ok) { reported = ok; };
    show(dialog.get());
    step(0.25);
    ASSERT_TRUE(tap("//DailogLocalAddGuestLayer/Layer/dailog/Button_add"));
    frames(1);
    EXPECT_FALSE(reported);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Name Repeat"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GameData WHERE Name='" + std::string(kOwner) + "'"), Rows{{"1"}});
}

// Regression: a read that found the file busy showed zeros as the owner's figures. It shows what was read
// last; with nothing read before, the figures show as unknown until the file can be read.
TEST_F(DatabaseTrouble, TheMyPageShowsWhatWasReadLastWhileTheFileIsBusy)
{
    SqlUtil::saveSBullbyName(12, kOwner);
    auto sBullShown = [this] { return textAt("//MasterInfoLayer/Layer/ScrollView/Text_Sbull"); };
    run(MyPageScene::createScene());
    EXPECT_EQ(sBullShown(), "12");
    {
        darts_test::HeldWriteLock lock(dbPath());
        run(MyPageScene::createScene());
        EXPECT_EQ(sBullShown(), "12");
        // A new start has read nothing yet.
        SqlUtil::init();
        run(MyPageScene::createScene());
        EXPECT_EQ(sBullShown(), "-");
        step(2);
        EXPECT_EQ(sBullShown(), "-");
    }
    step(1.1);
    EXPECT_EQ(sBullShown(), "12");
    EXPECT_LE(SqlUtil::longestFrameWaitMs(), 500);
}

} // namespace
