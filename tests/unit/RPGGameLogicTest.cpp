// The RPG rules object against a recording screen and control bar, with the time of day fixed: blood by
// level, damage and heals, the heal number, the boss's blood after a rethrow, the boss's strike by level
// and hero count, the three ends and nothing after them, awards, board errors, test darts and lights.
#include "games/party/RPGGameLogic.h"

#include "audio/SoundEngine.h"
#include "board/BluetoothJni.h"
#include "board/HostNatives.h"
#include "board/LEDDelegate.h"
#include "core/MyUtility.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "support/RulesFixture.h"
#include "support/RulesTimeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{

using host::Host;
using V = std::vector<std::string>;
using Timeline = darts_test::RulesTimeline;

// Stands in for the present in these tests. The game draws its random numbers after seeding with
// the current second, so a fixed second makes each draw repeatable, and secondWithHeal searches
// upwards from here.
constexpr std::time_t kSomeDay = 1798000000;

// Writes each callback as one line of text into the log it shares with the control bar, so a test
// can compare both in the order they were called. Nothing is animated and nothing calls back, so a
// test must itself call roleAttackEnd or bossAttackEnd where the real screen would report that an
// animation has ended.
class FakeScene : public darts_test::RecordingScene<RPGGameSceneDelegate>
{
public:
    using RecordingScene::RecordingScene;

    void callRoleAttack(int hero) override { add("callRoleAttack", hero); }
    void callBossAttack(int hero) override { add("callBossAttack", hero); }
    void callBossAllAttack() override { log_.add("scene.callBossAllAttack"); }
    void callRoleAddBlood() override { log_.add("scene.callRoleAddBlood"); }
    void reInitRoleAndBoss() override { log_.add("scene.reInitRoleAndBoss"); }
    void updateResultScreen() override { log_.add("scene.updateResultScreen"); }
    void updateRoundScreen() override { log_.add("scene.updateRoundScreen"); }
    void runChangeRoundAnimation(std::string title) override
    {
        // The title is part of the entry, so a test that compares the call also checks the text
        // shown, as in "Round 2".
        log_.add("scene.runChangeRoundAnimation(" + title + ")");
    }
    void runChangePlayerAnimation(int hero) override { add("runChangePlayerAnimation", hero); }
    void changePlayer(int hero) override { add("changePlayer", hero); }
    void resetScreen() override { log_.add("scene.resetScreen"); }
    void endGame() override { log_.add("scene.endGame"); }
    void showErrorMsg(std::string text) override { log_.add("scene.showErrorMsg(" + text + ")"); }
};

using FakeCtrl = darts_test::RecordingCtrl<RPGGameCtrlDelegate>;

// What the C library draws after seeding with that second: the game's draws must be exactly these.
long cDraw(std::time_t second)
{
    // Seeding before the draw makes the result depend on the second alone, so two calls with one
    // second give the same number. The C library's generator is shared by the whole process, so
    // the call also moves the state the game draws from.
    srand48(static_cast<long>(second));
    return lrand48();
}

int healNumberAt(std::time_t second)
{
    // The remainder is 0 to 19. Index 0 to 18 gives the numbers 2 to 20 and index 19 gives the
    // bull, so a remainder of 5 means heal number 7 and the number 1 is never drawn.
    const int index = static_cast<int>(cDraw(second) % 20);
    return index == 19 ? 50 : index + 2;
}

// The first second from kSomeDay at which the heal number drawn is `heal`.
std::time_t secondWithHeal(int heal)
{
    // The loop has no other way out than a match, so the heal number asked for must be 2 to 20 or
    // 50; asking for 1 would search without end.
    for (std::time_t t = kSomeDay;; ++t)
        if (healNumberAt(t) == heal)
            return t;
}

class RPGTest : public darts_test::RulesTest
{
protected:
    void SetUp() override
    {
        // The rules object is a singleton, so what an earlier test left in it is dropped before
        // the game is set up. The clock is fixed here too, because starting a game already draws
        // the heal number from it.
        RulesTest::SetUp();
        RPGGameLogic::removeAllData();
        setTime(kSomeDay);
    }
    void TearDown() override
    {
        RPGGameLogic::removeAllData();
        // The source installed by setTime captures this fixture. It is replaced here because the
        // clock would otherwise keep a function that reads now_ of a destroyed object.
        engine::Clock::setNowSource({});
        RulesTest::TearDown();
    }

    void setTime(std::time_t second)
    {
        now_ = second;
        // The lambda reads now_ at each call, so the time stands still until setTime is called
        // again.
        engine::Clock::setNowSource([this] { return now_; });
    }

    // Heroes 7, 8, ... named P0, P1, ...; the game starts as the hero choice and the screen start it.
    void start(int heroes, GameLevel level = BEGINNER, const std::vector<std::string>& names = {})
    {
        logic_ = RPGGameLogic::getInstance();
        logic_->setGameLevel(level);
        for (int i = 0; i < heroes; ++i)
        {
            const std::string name =
                i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : "P" + std::to_string(i);
            // The character is 7 + i while the user id is i, so hero(i) and the user id agree but
            // the role type does not: hero 0 is role 7.
            logic_->addRule(static_cast<RoleType>(7 + i), i, name);
        }
        // The level and the heroes must be in place before this, since the blood of the boss
        // depends on both: two beginners make 2 x 400 = 800.
        logic_->init();
        logic_->bingCCBluetooth();
        logic_->setSceneDelegate(&scene_);
        logic_->setCtrlDelegate(&ctrl_);
        // Whatever the start itself logged is dropped, so that each test's first take holds just
        // what the test caused.
        log_.reset();
    }
    // A game whose first heal number is `heal`.
    void startWithHeal(int heroes, int heal, GameLevel level = BEGINNER)
    {
        // The clock has to be moved before the start, because the heal number is drawn while the
        // game is set up.
        setTime(secondWithHeal(heal));
        start(heroes, level);
        // Confirms that the game draws as healNumberAt predicts. A failed ASSERT leaves this
        // helper only, and the calling test goes on.
        ASSERT_EQ(logic_->getEnrichValue(), heal);
    }

    // Every hero ends the turn without a dart, then the strike is shown: the next round begins.
    void passRound()
    {
        ASSERT_FALSE(logic_->IsGameOver());
        const int round = logic_->getNowRound();
        // Dead heroes are skipped, so the number of changes in a round varies. The loop therefore
        // watches the state and stops at the strike, at a new round or at the end of the game.
        while (!logic_->IsBossAttacking() && logic_->getNowRound() == round && !logic_->IsGameOver())
            logic_->changePlayer();
        // Reports the strike as shown, which is what moves the game to the next round or ends it.
        logic_->bossAttackEnd();
    }

    // The index must lie within the hero list, since getPlayerRole gives a null pointer past its
    // end and the result is dereferenced here.
    Role& hero(int i) { return *logic_->getPlayerRole(i); }
    int bossBlood() { return logic_->getBossRole().getRoleBlood(); }
    static int count(const V& calls, const std::string& call)
    {
        // Counts whole entries, so a call with an argument must be written with it, as in
        // "scene.callBossAttack(1)".
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    std::time_t now_ = kSomeDay;
    // Must stay above scene_ and ctrl_, which are constructed with a reference to it.
    Timeline log_;
    FakeScene scene_{log_};
    FakeCtrl ctrl_{log_};
    RPGGameLogic* logic_ = nullptr;
};

// --- start ----------------------------------------------------------------------------------------

TEST_F(RPGTest, BloodOfHeroesAndBossByLevel)
{
    struct Case
    {
        GameLevel level;
        int heroes;
        int hero;
        int boss;
    };
    // The boss has the blood of one hero times the number of heroes: 400 x 2 = 800, 800 x 1 = 800,
    // 1200 x 4 = 4800 and 400 x 3 = 1200.
    for (const Case& c : {Case{BEGINNER, 2, 400, 800}, Case{HARD, 1, 800, 800}, Case{LEGEND, 4, 1200, 4800},
                          Case{BEGINNER, 3, 400, 1200}})
    {
        SCOPED_TRACE(std::to_string(c.level) + " x" + std::to_string(c.heroes));
        // Without this the heroes of the previous row would still be in the list and would raise
        // the boss's blood.
        RPGGameLogic::removeAllData();
        start(c.heroes, c.level);
        for (int i = 0; i < c.heroes; ++i)
        {
            EXPECT_EQ(hero(i).getRoleBlood(), c.hero);
            EXPECT_EQ(hero(i).getRoleTotalBlood(), c.hero);
            EXPECT_FALSE(hero(i).getRoleDeath());
        }
        EXPECT_EQ(bossBlood(), c.boss);
        EXPECT_EQ(logic_->getTotalRound(), 10);
        EXPECT_EQ(logic_->getNowRound(), 1);
        EXPECT_EQ(logic_->getDartCount(), 1);
        EXPECT_EQ(logic_->getGameResult(), 0);
        EXPECT_FALSE(logic_->IsGameOver());
    }
}

TEST_F(RPGTest, AnonymousGuestsAreNumberedOnceInListOrder)
{
    // The number counts guests and not places in the list: Anna takes none, so the guest at index
    // 2 becomes Guest2.
    start(4, BEGINNER, {"Guest", "Anna", "Guest", "Guest"});
    EXPECT_EQ(hero(0).getRoleName(), "Guest1");
    EXPECT_EQ(hero(1).getRoleName(), "Anna");
    EXPECT_EQ(hero(2).getRoleName(), "Guest2");
    EXPECT_EQ(hero(3).getRoleName(), "Guest3");
    // A restart runs over names that are already numbered, and must not number them a second time.
    logic_->reStartInGame();
    EXPECT_EQ(hero(0).getRoleName(), "Guest1");
    EXPECT_EQ(hero(3).getRoleName(), "Guest3");
}

TEST_F(RPGTest, TheHeroListTakesAndDropsHeroesByCharacter)
{
    logic_ = RPGGameLogic::getInstance();
    logic_->addRule(ROLE_7, -100, "Owner");
    logic_->addRule(ROLE_8, -101, "Guest");
    logic_->addRule(ROLE_9, 12, "Stored");
    EXPECT_TRUE(logic_->UserIdIsSelect(-100));
    EXPECT_TRUE(logic_->UserIdIsSelect(12));
    EXPECT_FALSE(logic_->UserIdIsSelect(-101)); // the anonymous guest may take several heroes
    // Removal goes by character and closes the gap, so "Stored" moves from index 2 to index 1 and
    // index 2 then gives a null pointer.
    logic_->delectRule(ROLE_8);
    ASSERT_EQ(logic_->getPlayerCount(), 2);
    EXPECT_EQ(hero(1).getRoleName(), "Stored");
    EXPECT_EQ(logic_->getPlayerRole(2), nullptr);
}

TEST_F(RPGTest, AGameWithoutHeroesNeverRuns)
{
    // The game counts as over from the start, so the dart, the change and the rethrow below leave
    // the dart count at 1 and call nobody.
    start(0);
    EXPECT_TRUE(logic_->IsGameOver());
    dart("T20");
    change();
    logic_->reThrowDart();
    EXPECT_EQ(logic_->getDartCount(), 1);
    EXPECT_EQ(log_.take(), V{});
}

// --- darts ----------------------------------------------------------------------------------------

TEST_F(RPGTest, ADartHurtsTheBossByItsScoreUnlessItIsTheHealNumber)
{
    struct Case
    {
        int heal;
        const char* dart;
        int bossLoss;
    };
    // With heal number 7 a triple 7 heals and costs the boss nothing. The last row shows that with
    // the bull as heal number a triple 20 still hurts.
    const Case cases[] = {
        {7, "T20", 60}, {7, "DB", 100}, {7, "SB", 50}, {7, "S20", 20}, {7, "D20", 40}, {7, "T7", 0}, {50, "T20", 60},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.dart) + " heal " + std::to_string(c.heal));
        RPGGameLogic::removeAllData();
        startWithHeal(2, c.heal);
        dart(c.dart);
        EXPECT_EQ(bossBlood(), 800 - c.bossLoss);
    }
}

TEST_F(RPGTest, AHealRaisesEveryLivingHeroUpToItsTotal)
{
    startWithHeal(2, 50);
    // 380 + 50 would pass the total of 400 and is cut to it, while 250 + 50 gives 300. The inner
    // bull then brings the second hero to exactly 400.
    hero(0).setRoleBlood(380);
    hero(1).setRoleBlood(250);
    dart("SB"); // the heal number 50: an outer bull heals 50
    EXPECT_EQ(hero(0).getRoleBlood(), 400);
    EXPECT_EQ(hero(1).getRoleBlood(), 300);
    dart("DB"); // an inner bull heals 100
    EXPECT_EQ(hero(1).getRoleBlood(), 400);
    EXPECT_EQ(bossBlood(), 800);

    RPGGameLogic::removeAllData();
    startWithHeal(2, 7);
    hero(1).setRoleBlood(0); // dead heroes stay dead
    log_.reset();
    dart("T7");
    EXPECT_EQ(hero(1).getRoleBlood(), 0);
    EXPECT_TRUE(hero(1).getRoleDeath());
    // A healing dart ends with callRoleAddBlood and its own sound where a hurting dart has
    // callRoleAttack.
    EXPECT_EQ(log_.take(), (V{"board script x2", "sound audio/3Dart.mp3", "ctrl.runLedScript(0.9)",
                              "scene.updateResultScreen", "scene.callRoleAddBlood", "sound audio/healthing.mp3"}));
}

TEST_F(RPGTest, ADartsCallsInOrderAndTheThirdShowsTheChangeButtonAfterItsAnimation)
{
    startWithHeal(2, 7);
    dart("T20");
    EXPECT_EQ(log_.take(), (V{"board script x2", "sound audio/3Dart.mp3", "ctrl.runLedScript(0.9)",
                              "scene.updateResultScreen", "scene.callRoleAttack(0)"}));
    logic_->roleAttackEnd();
    EXPECT_EQ(log_.take(), V{}); // only after the third dart
    darts({"T20", "T20"});
    // Three triple 20s fit just one award, and it is shown once, with the third dart.
    EXPECT_EQ(count(log_.take(), "ctrl.runScoreAnimation(video/Ton_80.mp4)"), 1);
    logic_->roleAttackEnd();
    EXPECT_EQ(log_.take(), V{"ctrl.showChangePlayerBtn"});
    dart("T20"); // a fourth dart changes nothing
    EXPECT_EQ(log_.take(), V{});
    EXPECT_EQ(bossBlood(), 800 - 180);
    logic_->changePlayer();
    // The award is read from the hero's record after the change of player has closed the turn.
    EXPECT_EQ(logic_->getPlayerGlory(0).Ton80, 1);
}

TEST_F(RPGTest, TheTurnsAwardIsTheFirstClassThatFits)
{
    struct Case
    {
        V darts;
        const char* video; // null: none
    };
    // Several rows fit more than one class and show which comes first. Three inner bulls are also
    // three bulls, three triple 20s are also three of a kind, and three double 18s make 108 and
    // would be a low ton. 60 + 60 + 3 = 123 is a low ton and 60 + 57 + 54 = 171 a high one. Three
    // equal singles earn nothing.
    const Case cases[] = {
        {{"DB", "DB", "DB"}, "video/In_The_Black.mp4"}, {{"SB", "DB", "SB"}, "video/Hat_Trick.mp4"},
        {{"T20", "T20", "T20"}, "video/Ton_80.mp4"},    {{"T19", "T19", "T19"}, "video/In_A_Bed.mp4"},
        {{"D18", "D18", "D18"}, "video/In_A_Bed.mp4"},  {{"T20", "T20", "S3"}, "video/Low_Ton.mp4"},
        {{"T20", "T19", "T18"}, "video/High_Ton.mp4"},  {{"S1", "S1", "S1"}, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.darts[0] + c.darts[1] + c.darts[2]);
        RPGGameLogic::removeAllData();
        // No dart in the table hits a 2, so none of them heals. The largest turn is 300, which
        // leaves the boss of 400 blood alive.
        startWithHeal(1, 2);
        darts(c.darts);
        const V calls = log_.take();
        // rfind with position 0 matches only at the start of the entry, so it serves as a prefix
        // test.
        const auto video =
            std::find_if(calls.begin(), calls.end(),
                         [](const std::string& call) { return call.rfind("ctrl.runScoreAnimation", 0) == 0; });
        if (c.video == nullptr)
            EXPECT_EQ(video, calls.end());
        else
            EXPECT_EQ(*video, std::string("ctrl.runScoreAnimation(") + c.video + ")");
    }
}

TEST_F(RPGTest, TheBossAtExactlyZeroLosesAfterTheAttackAndNothingCountsAfter)
{
    startWithHeal(1, 7);
    // 400 blood: six triple 20s and a double 20 leave exactly 0.
    darts({"T20", "T20", "T20"});
    // With one hero each change ends the round and starts a strike, and no dart counts until
    // bossAttackEnd.
    logic_->changePlayer();
    logic_->bossAttackEnd();
    darts({"T20", "T20", "T20"});
    logic_->changePlayer();
    logic_->bossAttackEnd();
    ASSERT_EQ(logic_->getNowRound(), 3);
    dart("D20");
    ASSERT_EQ(bossBlood(), 0);
    log_.reset();
    // Until the attack has been shown the game is decided: no dart, change or rethrow counts.
    darts({"T20", "S1"});
    change();
    logic_->reThrowDart();
    EXPECT_EQ(log_.take(), V{});
    logic_->roleAttackEnd();
    EXPECT_EQ(log_.take(), V{"scene.endGame"});
    EXPECT_EQ(logic_->getGameResult(), 1);
    EXPECT_TRUE(logic_->IsGameOver());
    logic_->roleAttackEnd();
    logic_->bossAttackEnd();
    dart("T20");
    change();
    EXPECT_EQ(log_.take(), V{});
    EXPECT_EQ(logic_->getGameResult(), 1);
}

TEST_F(RPGTest, ARethrowGivesBackTheTurnsHealsAndDamageAndKeepsTheHealNumber)
{
    startWithHeal(2, 7); // the time stands still: every draw of this game gives 7
    // The blood is set before the change because a rethrow gives back what the heroes had when the
    // turn began.
    hero(0).setRoleBlood(300);
    hero(1).setRoleBlood(200);
    logic_->changePlayer(); // hero 1's turn begins with 300 and 200
    ASSERT_EQ(logic_->getEnrichValue(), 7);
    darts({"T7", "T20"});
    // 300 + 21 from the triple 7. The triple 20 then takes the boss from 800 to 740.
    ASSERT_EQ(hero(0).getRoleBlood(), 321);
    ASSERT_EQ(bossBlood(), 740);
    log_.reset();
    logic_->reThrowDart();
    EXPECT_EQ(log_.take(), (V{"scene.updateResultScreen", "ctrl.resetChangePlayerBtn", "scene.reInitRoleAndBoss"}));
    EXPECT_EQ(hero(0).getRoleBlood(), 300);
    EXPECT_EQ(hero(1).getRoleBlood(), 200);
    EXPECT_EQ(bossBlood(), 800);
    EXPECT_EQ(logic_->getEnrichValue(), 7);
    EXPECT_EQ(logic_->getNowPlayer(), 1);
    EXPECT_EQ(logic_->getDartCount(), 1);
}

// --- the boss's strike ----------------------------------------------------------------------------

TEST_F(RPGTest, TheStrikesDamageIsTheDrawOfTheSecondByLevelAndHeroCount)
{
    struct Case
    {
        GameLevel level;
        int heroes;
        int base;
        int span;
    };
    // The damage runs from base to base + span - 1: one beginner is struck for 20 to 50, four
    // legends for 440 to 510.
    const Case cases[] = {
        {BEGINNER, 1, 20, 31}, {BEGINNER, 4, 80, 91}, {HARD, 2, 100, 81},
        {HARD, 3, 150, 111},   {LEGEND, 1, 110, 41},  {LEGEND, 4, 440, 71},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + " x" + std::to_string(c.heroes));
        RPGGameLogic::removeAllData();
        start(c.heroes, c.level);
        // Moved after the start, so the strike is drawn from another second than the heal number
        // was.
        setTime(kSomeDay + 77);
        const int damage = c.base + static_cast<int>(cDraw(kSomeDay + 77) % c.span);
        for (int i = 0; i < c.heroes; ++i)
            logic_->changePlayer();
        ASSERT_TRUE(logic_->IsBossAttacking());
        int struck = -1;
        for (int i = 0; i < c.heroes; ++i)
            if (hero(i).getRoleBlood() != hero(i).getRoleTotalBlood())
            {
                EXPECT_EQ(struck, -1) << "one hero only in round 1";
                struck = i;
                EXPECT_EQ(hero(i).getRoleTotalBlood() - hero(i).getRoleBlood(), damage);
            }
        ASSERT_NE(struck, -1);
        // The target is computed from the first draw of the same second, as the damage is, so both
        // follow from one number with different remainders. A single hero is always index 0.
        const int expectedTarget = c.heroes < 2 ? 0 : static_cast<int>(cDraw(kSomeDay + 77) % c.heroes);
        EXPECT_EQ(struck, expectedTarget);
    }
}

TEST_F(RPGTest, TheStrikeIsCalledAfterTheLastHeroAndNothingHappensDuringIt)
{
    start(2);
    logic_->changePlayer();
    log_.reset();
    logic_->changePlayer();
    const V calls = log_.take();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "sound audio/turnmonster.mp3");
    // Which hero is struck depends on the draw, so only the start of the entry is compared.
    EXPECT_EQ(calls[1].rfind("scene.callBossAttack(", 0), 0u);
    EXPECT_EQ(calls[2], "sound audio/changeplayer.mp3");
    EXPECT_EQ(calls.back(), "ctrl.resetChangePlayerBtn");
    // Read after the strike has begun, when its damage is already taken off, so a later difference
    // can come only from the calls below.
    const int blood0 = hero(0).getRoleBlood();
    const int blood1 = hero(1).getRoleBlood();
    const int boss = bossBlood();
    // During the strike: board darts, the change button, test darts, a rethrow, errors: nothing.
    dart("T20");
    change();
    logic_->changePlayer();
    logic_->onTest("3%20");
    logic_->reThrowDart();
    ASSERT_TRUE(host().sendBoardError());
    EXPECT_EQ(log_.take(), V{});
    EXPECT_EQ(hero(0).getRoleBlood(), blood0);
    EXPECT_EQ(hero(1).getRoleBlood(), blood1);
    EXPECT_EQ(bossBlood(), boss);
    logic_->bossAttackEnd();
    EXPECT_EQ(log_.take(), (V{"scene.runChangeRoundAnimation(Round 2)", "scene.changePlayer(0)",
                              "scene.updateResultScreen", "scene.updateRoundScreen"}));
    logic_->bossAttackEnd(); // a repeated end starts no round
    EXPECT_EQ(logic_->getNowRound(), 2);
    EXPECT_FALSE(logic_->IsBossAttacking());
}

TEST_F(RPGTest, InRoundEightTheOneLivingHeroIsStruckAndFromRoundNineEveryHero)
{
    start(3, LEGEND);
    while (logic_->getNowRound() < 8)
        passRound();
    // Setting the total also fills the current blood, so hero 1 is alive here whatever the first
    // seven strikes did to him. The other two are then killed to leave him as the one possible
    // target.
    hero(1).setRoleTotalBlood(1200);
    hero(0).setRoleBlood(0);
    hero(2).setRoleBlood(0);
    const int before = hero(1).getRoleBlood();
    log_.reset();
    logic_->changePlayer(); // hero 1 is the only one who throws
    EXPECT_EQ(count(log_.take(), "scene.callBossAttack(1)"), 1);
    EXPECT_LT(hero(1).getRoleBlood(), before);
    logic_->bossAttackEnd();
    ASSERT_EQ(logic_->getNowRound(), 9);
    // Bring the others back for the all-strike: each is struck alike.
    for (int i = 0; i < 3; ++i)
        hero(i).setRoleTotalBlood(5000);
    log_.reset();
    for (int i = 0; i < 3; ++i)
        logic_->changePlayer();
    EXPECT_EQ(count(log_.take(), "scene.callBossAllAttack"), 1);
    const int damage = 5000 - hero(0).getRoleBlood();
    // For three legends the strike takes 330 to 390, and one draw serves all three heroes.
    EXPECT_GE(damage, 330);
    EXPECT_LE(damage, 390);
    EXPECT_EQ(hero(1).getRoleBlood(), 5000 - damage);
    EXPECT_EQ(hero(2).getRoleBlood(), 5000 - damage);
}

TEST_F(RPGTest, TheBossWinsWhenItsStrikeLeavesNoHeroAlive)
{
    start(2, LEGEND);
    // Enough blood for both heroes to outlive the strikes of the first eight rounds. It is lowered
    // to 1 in round 9, whose strike hits every hero.
    for (int i = 0; i < 2; ++i)
        hero(i).setRoleTotalBlood(100000);
    while (logic_->getNowRound() < 9)
        passRound();
    hero(0).setRoleBlood(1);
    hero(1).setRoleBlood(1);
    logic_->changePlayer();
    logic_->changePlayer();
    ASSERT_TRUE(logic_->IsBossAttacking());
    log_.reset();
    logic_->bossAttackEnd();
    EXPECT_EQ(log_.take(), V{"scene.endGame"});
    EXPECT_EQ(logic_->getGameResult(), 2);
    EXPECT_TRUE(logic_->IsGameOver());
    dart("T20");
    change();
    logic_->changePlayer();
    logic_->bossAttackEnd();
    EXPECT_EQ(log_.take(), V{});
    EXPECT_EQ(logic_->getGameResult(), 2);
}

TEST_F(RPGTest, AfterTheStrikeOfRoundTenTheGameEndsWithTheBossAlive)
{
    start(1, BEGINNER);
    // A hero with a lot of blood survives ten strikes.
    hero(0).setRoleTotalBlood(100000);
    while (logic_->getNowRound() < 10)
        passRound();
    log_.reset();
    logic_->changePlayer();
    logic_->bossAttackEnd();
    const V calls = log_.take();
    EXPECT_EQ(calls.back(), "scene.endGame");
    EXPECT_EQ(count(calls, "scene.endGame"), 1);
    // 0 is also the result of a running game, so IsGameOver is needed to tell this end from no
    // end.
    EXPECT_EQ(logic_->getGameResult(), 0);
    EXPECT_TRUE(logic_->IsGameOver());
    dart("T20");
    change();
    EXPECT_EQ(log_.take(), V{});
}

TEST_F(RPGTest, TheFinalRoundIsAnnouncedWithItsSound)
{
    start(1);
    hero(0).setRoleTotalBlood(100000);
    // Stops in round 9, because it is the end of that round's strike that announces round 10.
    while (logic_->getNowRound() < 9)
        passRound();
    logic_->changePlayer();
    log_.reset();
    logic_->bossAttackEnd();
    const V calls = log_.take();
    EXPECT_EQ(calls[0], "scene.runChangeRoundAnimation(Round 10)");
    EXPECT_EQ(calls[1], "sound audio/finalround.mp3");
}

TEST_F(RPGTest, ADeadHeroIsSkippedInLaterTurns)
{
    start(3);
    hero(1).setRoleBlood(0);
    log_.reset();
    logic_->changePlayer();
    EXPECT_EQ(logic_->getNowPlayer(), 2);
    EXPECT_EQ(count(log_.take(), "scene.changePlayer(2)"), 1);
}

// --- board input ----------------------------------------------------------------------------------

TEST_F(RPGTest, ABoardErrorBlocksDartsUntilConfirmedButNotTheChange)
{
    startWithHeal(2, 7);
    dart("S20");
    ASSERT_TRUE(host().sendBoardError());
    EXPECT_EQ(count(log_.take(), "scene.showErrorMsg(" + MyUtility::getErrorMsg(72) + ")"), 1);
    dart("T20");
    // The single 20 before the error counts, 800 - 20 = 780, and the triple 20 after it does not.
    // Once the error is cleared the same dart gives 720.
    EXPECT_EQ(bossBlood(), 780);
    logic_->clearErrorState();
    dart("T20");
    EXPECT_EQ(bossBlood(), 720);
}

TEST_F(RPGTest, TestDartsCountOnlyAsTheBoardCouldReportThem)
{
    startWithHeal(1, 7);
    for (const char* text : {"3", "", "0%20", "-2%20", "3%21", "6%5", "4%20", "3%20%junk-and-more"})
        logic_->onTest(text);
    // Only the last: a terminated copy of nine characters still reads 3 and 20.
    EXPECT_EQ(bossBlood(), 400 - 60);
    // The part before the percent sign is the kind of hit and the part after it the number. Kind 4
    // is refused with 20 above but taken with 50, where it costs 100: 60 + 100 = 160 in all.
    logic_->onTest("4%50");
    EXPECT_EQ(bossBlood(), 400 - 160);
}

// --- lights ---------------------------------------------------------------------------------------

TEST_F(RPGTest, TheSteadyLightsShowTheHealNumberInTheThrowersColour)
{
    startWithHeal(2, 7);
    logic_->sendLEDCommand();
    for (int number = 1; number <= 20; ++number)
    {
        // The lights are indexed from 0, so number 7 is at index 6.
        const host::BoardLight& light = host().lights()[static_cast<size_t>(number - 1)];
        EXPECT_EQ(light.on, number == 7) << number;
    }
    EXPECT_EQ(host().lights()[6].describe(), "red");

    RPGGameLogic::removeAllData();
    startWithHeal(2, 50);
    logic_->changePlayer(); // hero 1, and the same second draws 50 again
    logic_->sendLEDCommand();
    // With the bull as heal number the whole board is lit, in the colour of hero 1, who is
    // throwing.
    for (const host::BoardLight& light : host().lights())
        EXPECT_EQ(light.describe(), "blue");
}

TEST_F(RPGTest, ConnectingSweepsTheBoardWhite)
{
    start(1);
    ASSERT_TRUE(host().setBoardConnected(true));
    const V calls = log_.take();
    EXPECT_EQ(calls, (V{"ctrl.onConnectionState(1)", "board script x10", "ctrl.runLedScript(3.0)"}));
}

} // namespace

// A screen and bar that left are never called: the rules speak to delegates that do nothing instead, so a
// dart, a round's strike, a board error or a restart after they went neither reaches a gone screen nor
// stops.
TEST_F(RPGTest, AScreenAndBarThatLeftAreNeverCalled)
{
    start(2);
    RPGGameLogic::detachSceneDelegate(&scene_);
    RPGGameLogic::detachCtrlDelegate(&ctrl_);
    dart("S20");
    logic_->roleAttackEnd();
    // Runs a whole round with its strike without any listener, so the game stands in round 2
    // before the restart takes it back to round 1.
    passRound();
    ASSERT_TRUE(host().sendBoardError());
    logic_->clearErrorState();
    host().setBoardConnected(true);
    logic_->reThrowDart();
    logic_->reStartInGaming();
    expectOnlyBoardAndSound(log_.take());
    EXPECT_EQ(logic_->getNowRound(), 1);
}
