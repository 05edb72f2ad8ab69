// The RPG screen, its sprites and its control bar, and the RPG results: where the heroes stand, the banners,
// the attack, heal and strike sequences with their timings, the death pictures, dart texts and the bull
// effect, the two ends, the bar's option menu and effects, and the results' looks, lines and buttons.
#include "games/party/RPGGameScene.h"

#include "board/HostNatives.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "engine/Animation.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "games/DailogGameHelpLayer.h"
#include "games/OptionLayer.h"
#include "games/party/BossSprite.h"
#include "games/party/RPGGameControllLayer.h"
#include "games/party/RPGGameLogic.h"
#include "games/party/RoleSprite.h"
#include "host/Host.h"
#include "layouts/01GameControlLayerLayout.h"
#include "layouts/AlertDailogLayerLayout.h"
#include "layouts/EndRPGGameSceneLayout.h"
#include "layouts/RPGGameSceneLayout.h"
#include "layouts/option_LayerLayout.h"
#include "results/EndRPGGameScene.h"
#include "shell/MainScene.h"
#include "support/GameScreenFixture.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::RPGGameScene;
namespace E = layouts::EndRPGGameScene;

namespace
{

const Color4B kRed(255, 0, 0, 255);
const Color4B kGold(255, 210, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kWhite(255, 255, 255, 255);
// Where the search for a second with a wanted heal number begins. The tests rest on the number
// drawn from a second, so another start would serve as well.
constexpr std::time_t kSomeDay = 1798000000;
// Both the dead hero's body on the game screen and the dead hero's card on the results are checked
// against this picture.
const std::string kDeath = "Res/rpg/role/roledeath.png";

// The heal number the game draws at that second (the C library's generator, seeded with it).
int healNumberAt(std::time_t second)
{
    // Seeding and drawing must stay in this order, with no other draw between, or the result no
    // longer matches the game's. The index runs from 0 to 19: 0 gives 2, 18 gives 20, and 19 gives
    // 50, so 1 does not occur.
    srand48(static_cast<long>(second));
    const int index = static_cast<int>(lrand48() % 20);
    return index == 19 ? 50 : index + 2;
}

// Walks forward second by second until the draw gives the wanted number. The loop has no other
// end, so ask just for 2 to 20 or 50; a request for 1 or 21 would keep it running.
std::time_t secondWithHeal(int heal)
{
    for (std::time_t t = kSomeDay;; ++t)
        if (healNumberAt(t) == heal)
            return t;
}

// How long a cached animation runs once.
float lengthOf(const char* key)
{
    // A key that is not in the cache gives 0, which would quietly spoil the time sums built on it.
    // Tests that depend on a length therefore first assert that it is above half a second, and ask
    // for it after startGame.
    Animation* animation = AnimationCache::getInstance()->getAnimation(key);
    return animation ? animation->getDuration() : 0.0f;
}

// Drives the real screen through board events and simulated time, then reads the result from three
// sides: the rules object, the node tree and the log. Times are stepped to just before and just
// after an expected moment, mostly 0.05 s to either side, so a changed delay in the game shows up
// as a failure here.
class RPGScreen : public darts_test::GameScreenTest
{
protected:
    void SetUp() override
    {
        // The base comes first, then the rules object left by an earlier test is dropped, so that
        // heroes, level and blood do not carry over.
        GameScreenTest::SetUp();
        RPGGameLogic::removeAllData();
        // Heal number 2 unless a test picks another: the darts below hurt the boss.
        setTime(secondWithHeal(2));
    }
    void TearDown() override
    {
        RPGGameLogic::removeAllData();
        GameScreenTest::TearDown();
        // The clock's source holds a pointer to this fixture, so it has to be taken away before
        // the fixture is destroyed.
        Clock::setNowSource({});
    }

    // Holds the game's clock at one second. The source reads now_ at each call, so time of day
    // stands still until the next setTime, whatever step() does. Tests that need a certain heal
    // number call this before startGame, which sets the rules up anew.
    void setTime(std::time_t second)
    {
        now_ = second;
        Clock::setNowSource([this] { return now_; });
    }

    // Heroes 7, 8, ... named P0, P1, ... as the hero choice sets them up, then the screen as its start opens it.
    void startGame(int heroes, GameLevel level = BEGINNER)
    {
        // The order matters: the old rules object goes first, then level and heroes are given to
        // the new one, and init() comes after both and before the screen is built. Setting the
        // level before the removal would lose it.
        RPGGameLogic::removeAllData();
        rules()->setGameLevel(level);
        // The role counts from 7, the hero's number from 1 and the name from 0: the second hero is
        // role 8, number 2, "P1".
        for (int i = 0; i < heroes; ++i)
            rules()->addRule(static_cast<RoleType>(7 + i), i + 1, "P" + std::to_string(i));
        rules()->init();
        director()->replaceScene(RPGGameScene::createScene());
        // Two frames let the replaced scene come in. The sounds and log lines of the entry are
        // then dropped, so a test counts just what it causes itself.
        frames(2);
        sounds();
        log_.clear();
    }
    static RPGGameLogic* rules() { return RPGGameLogic::getInstance(); }

    // Gives null once another scene runs, which tests use to tell whether the results have taken
    // over yet.
    RPGGameScene* screen() const { return running<RPGGameScene>(); }
    RPGGameControllLayer* bar() const { return findBelow<RPGGameControllLayer>(screen()); }
    Node* part(const std::string& path) const { return layoutPart(screen(), L::kRoot, path); }
    std::string text(const std::string& path) const { return textOf(part(path), path); }
    Color4B colour(const std::string& path) const { return colourOf(part(path)); }
    // Looks among the screen's own children, while panelChild looks inside the view panel. The
    // distinction matters for "AttackSkill": a hero's effect hangs in the panel and the boss's
    // strike on the screen, both under that one name.
    Node* screenChild(const std::string& name) const { return screen() ? screen()->getChildByName(name) : nullptr; }
    Node* panelChild(const std::string& name) const
    {
        Node* panel = part(L::kViewPanel);
        return panel ? panel->getChildByName(name) : nullptr;
    }
    // The text of a banner on show, or "<no NAME>".
    std::string banner(const std::string& name) const
    {
        // The words are the banner's second child, so a node with fewer than two children counts
        // as no banner.
        Node* b = panelChild(name);
        if (!b || b->getChildrenCount() < 2)
            return "<no " + name + ">";
        return b->getChildren()[1]->getDescriptionText();
    }
    RoleSprite* hero(int i) const { return screen() ? screen()->roleSprite(i) : nullptr; }
    BossSprite* boss() const { return screen() ? screen()->bossSprite() : nullptr; }
    // The picture the hero's body shows now. It tells a dead hero from a standing one, since a
    // change of blood in the rules does not by itself change the sprite.
    std::string look(int i) const
    {
        RoleSprite* h = hero(i);
        return h && h->body() ? h->body()->getDescriptionTexture() : "<missing>";
    }
    // Whether the body moves sideways during the next tenth of a second, as the hit shake moves it.
    bool shakes(Node* body)
    {
        // This check moves the game's time on: one frame if the body moves at once, six frames if
        // it stays still. Later steps in a test must leave room for that tenth of a second.
        if (!body)
            return false;
        // Running frames may take the body off its parent, so a reference is held to keep the
        // pointer usable. A body that has been removed counts as not shaking.
        RefPtr<Node> keep(body);
        const float x = body->getPositionX();
        for (int i = 0; i < 6; ++i)
        {
            frames(1);
            if (body->getParent() == nullptr)
                return false;
            if (body->getPositionX() != x)
                return true;
        }
        return false;
    }
    // Counts the change button's entrances (each starts it at ten times its size) over `seconds`.
    int entrancesOver(Node* button, double seconds)
    {
        // An entrance is a jump in scale of more than 1 between two frames. From hidden (0) to ten
        // times the size is a jump of about 10, and from rest (1) about 9. A button that merely
        // appears at normal size rises by exactly 1 and is not counted.
        int entrances = 0;
        float before = button->isVisible() ? button->getScale() : 0.0f;
        for (double t = 0; t < seconds; t += darts_test::kFrame)
        {
            frames(1);
            const float now = button->isVisible() ? button->getScale() : 0.0f;
            if (now - before > 1.0f)
                ++entrances;
            before = now;
        }
        return entrances;
    }
    // Compares whole lines, as loggedCount does; for a part of a line use containsSubstring.
    bool logged(const std::string& line) const { return log_.contains(line); }
    int loggedCount(const std::string& line) const
    {
        return static_cast<int>(std::count(log_.lines().begin(), log_.lines().end(), line));
    }

    void dart(const std::string& name)
    {
        std::string error;
        // An assertion that fails here leaves this function alone. The caller, darts() included,
        // goes on with its next statement, so one bad name is reported without stopping the test.
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    void darts(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            dart(name);
    }
    void boardChange() { ASSERT_TRUE(host::Host::instance().sendChangeButton()); }
    // The last hero of the round ends the turn and the boss's strike is shown to its end.
    void strikeRound()
    {
        // Each press ends one hero's turn, so the number of presses follows from how many are
        // still to throw. The loop also stops at the end of the game, since no strike would then
        // come to end it.
        const int round = rules()->getNowRound();
        while (!rules()->IsBossAttacking() && !rules()->IsGameOver())
            boardChange();
        // The strike waits 0.1 s, shows its effect, and reaches the rules 1.0 s after the effect's
        // end; the remaining 0.05 s is margin. A finished game passes as well, so callers that
        // need a certain round check it themselves.
        step(0.1 + lengthOf("boss_fight") + 1.05);
        ASSERT_TRUE(rules()->IsGameOver() || rules()->getNowRound() == round + 1);
    }

    darts_test::LogCapture log_;
    // The second that the clock's source hands out. It must live as long as that source is set.
    std::time_t now_ = kSomeDay;
};

// --- building and entering ------------------------------------------------------------------------

TEST_F(RPGScreen, HeroesStandInARowByTheirNumber)
{
    // One row for each number of heroes. Every row is symmetrical about x 960, where the boss
    // stands: with two, 672 + 1248 = 1920, and with four, 345.6 + 1574.4 = 1920. Neighbours stand
    // 576 apart in the rows of two and three, and 409.6 apart in the row of four.
    const std::vector<std::vector<float>> xs = {
        {960}, {672, 1248}, {384, 960, 1536}, {345.6f, 755.2f, 1164.8f, 1574.4f}};
    for (int count = 1; count <= 4; ++count)
    {
        SCOPED_TRACE(count);
        startGame(count);
        for (int i = 0; i < count; ++i)
        {
            ASSERT_NE(hero(i), nullptr);
            EXPECT_FLOAT_EQ(hero(i)->getPositionX(), xs[static_cast<size_t>(count - 1)][static_cast<size_t>(i)]);
            EXPECT_FLOAT_EQ(hero(i)->getPositionY(), 230);
            EXPECT_EQ(hero(i)->getRoleType(), static_cast<RoleType>(7 + i));
            // The first hero alone begins ready; the others wait for their turn.
            EXPECT_EQ(hero(i)->isReady(), i == 0);
            auto* plate = dynamic_cast<ui::Layout*>(hero(i)->getChildByName("RoleInfoView"));
            ASSERT_NE(plate, nullptr);
            EXPECT_EQ(plate->getBackGroundImageFile(),
                      "Res/rpg/varorozer_rpg_play" + std::to_string(i + 1) + "_NameArea.png");
            EXPECT_EQ(plate->getChildByName("Text")->getDescriptionText(), "P" + std::to_string(i));
        }
        // Asking for the hero after the last one gives null rather than a leftover from the larger
        // or smaller game before.
        EXPECT_EQ(hero(count), nullptr);
        ASSERT_NE(boss(), nullptr);
        EXPECT_EQ(boss()->getPosition(), Vec2(960, 720));
        EXPECT_EQ(text(L::kRoundTitle), "Round 1");
        EXPECT_EQ(text(L::kRoundCount), "1/10");
        // The heal number is 2 because SetUp chose a second that draws it.
        EXPECT_EQ(text(L::kHealText), "2");
    }
}

TEST_F(RPGScreen, TheStartBannerIsFollowedByTheFirstHerosThrowBanner)
{
    startGame(2);
    EXPECT_EQ(banner(L::kRoundAnimation), "Game Start");
    EXPECT_EQ(banner(L::kChangePlayerAnimation), "<no ChangePlayerAnimation>");
    // The start banner stays for about a second. It is looked at after 0.9 s and again after 1.05
    // s, when the throw banner must already have taken its place. After 2.05 s that one has gone
    // too.
    step(0.9);
    EXPECT_EQ(banner(L::kRoundAnimation), "Game Start");
    step(0.15);
    EXPECT_EQ(banner(L::kRoundAnimation), "<no RoundAnimation>");
    EXPECT_EQ(banner(L::kChangePlayerAnimation), "P0 THROW");
    step(1.0);
    EXPECT_EQ(banner(L::kChangePlayerAnimation), "<no ChangePlayerAnimation>");
}

TEST_F(RPGScreen, TheBarsFillToTheBloodOnEntry)
{
    startGame(2);
    // The bars move to their value over time, so they are read after 0.6 s. The second hero is
    // read because its bar must fill even though it is not its turn.
    step(0.6);
    EXPECT_FLOAT_EQ(boss()->bloodBar()->getPercent(), 100);
    EXPECT_FLOAT_EQ(hero(1)->bloodBar()->getPercent(), 100);
}

// --- the heroes' attack and heal ------------------------------------------------------------------

TEST_F(RPGScreen, AHitShowsTheEffectThenTheBossShakesThenTheRulesHearOneSecondLater)
{
    startGame(1);
    const float attack = lengthOf("role7_fight");
    // Without the cached animation the length would be 0, and the first step below would be
    // negative.
    ASSERT_GT(attack, 0.5f);
    dart("T20");
    Node* effect = panelChild("AttackSkill");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getTag(), 100);
    EXPECT_FLOAT_EQ(effect->getScale(), 3.0f);
    EXPECT_EQ(effect->getPosition(), boss()->getPosition());
    EXPECT_EQ(text(L::kFirstDart), "T-20");
    // Measured from the end of the effect, the checks fall at 0.05 s before it and 0.05 s after
    // it. The shake check then uses up to 0.1 s more, the 0.8 s step stays short of the full
    // second, and the last 0.2 s passes it.
    step(attack - 0.05);
    EXPECT_NE(panelChild("AttackSkill"), nullptr);
    EXPECT_EQ(boss()->body()->getPositionX(), 0) << "the boss stands still during the effect";
    step(0.1);
    EXPECT_EQ(panelChild("AttackSkill"), nullptr);
    EXPECT_TRUE(shakes(boss()->body())) << "the boss shakes once the effect has ended";
    step(0.8); // the effect ended 0.85 s to 0.95 s ago
    EXPECT_FALSE(logged("<RPGGameLogic> --roleAttackEnd--"));
    step(0.2);
    EXPECT_EQ(loggedCount("<RPGGameLogic> --roleAttackEnd--"), 1);
    EXPECT_FALSE(shakes(boss()->body())) << "the shake ends after 0.8 s";
    step(0.5);
    // A treble 20 takes 60 from the 400 of a one-hero boss at the lowest level: 340 / 400 = 85
    // percent. The bar gets half a second more to settle.
    EXPECT_FLOAT_EQ(boss()->bloodBar()->getPercent(), 85) << "340 of 400";
}

TEST_F(RPGScreen, TheChangeButtonComesOnlyWhenTheThirdHitHasBeenShown)
{
    startGame(2);
    // None of the three is the heal number 2, so all are attacks. They are thrown with no time
    // between them, so each effect is replaced by the next.
    darts({"S1", "S3", "S4"});
    Node* change = ui::findNode<Node>(bar(), "Layer/btn_change");
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(change->isVisible());
    // The first two effects gave way to the next at once: their ends came then, a second before the
    // rules hear of them.
    step(0.95);
    EXPECT_FALSE(change->isVisible());
    // After 1.05 s the rules have heard of the first two attacks, and that is enough to bring the
    // button in. The third attack is heard of later, a second after its own effect has run to its
    // end, which is why the count is still 2 here.
    step(0.1);
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(loggedCount("<RPGGameLogic> --roleAttackEnd--"), 2);
    step(lengthOf("role7_fight"));
    EXPECT_EQ(loggedCount("<RPGGameLogic> --roleAttackEnd--"), 3) << "one for each attack";
}

// Guards the attack whose effect the next dart's took away before its end: its shake, bar and call to the
// rules were lost (two calls for an attack, a heal and an attack). Each attack and each heal ends in one
// roleAttackEnd, and the change button comes in once however many of them follow the third dart.
TEST_F(RPGScreen, AnAttackAHealAndAnAttackAtOnceEndInThreeCallsAndOneEntrance)
{
    // With heal number 5 the middle dart heals while the outer two attack, so both kinds of ending
    // overlap.
    setTime(secondWithHeal(5));
    startGame(2);
    darts({"T20", "S5", "S20"});
    Node* change = ui::findNode<Node>(bar(), "Layer/btn_change");
    ASSERT_NE(change, nullptr);
    // The window is longer than the third attack needs (its effect and one second), so a second
    // entrance caused by its end would be counted too.
    EXPECT_EQ(entrancesOver(change, lengthOf("role7_fight") + 1.5), 1);
    EXPECT_EQ(loggedCount("<RPGGameLogic> --roleAttackEnd--"), 3);
    EXPECT_TRUE(change->isVisible());
    // Two heroes face a boss of 800. The two attacks take 60 and 20, the heal takes nothing, and
    // 720 of 800 leaves 90 percent.
    EXPECT_FLOAT_EQ(boss()->bloodBar()->getPercent(), 100.0f * (800 - 60 - 20) / 800);
    step(3);
    EXPECT_EQ(loggedCount("<RPGGameLogic> --roleAttackEnd--"), 3);
}

TEST_F(RPGScreen, AHealPlaysOnEveryStandingHeroAndEndsAfterEightTenths)
{
    setTime(secondWithHeal(5));
    startGame(3);
    // Setting the blood changes just the number in the rules. The sprite shows the death picture
    // once runDefaultAnimation has read that number, so the two calls belong together.
    rules()->getPlayerRole(2)->setRoleBlood(0);
    hero(2)->runDefaultAnimation();
    ASSERT_EQ(look(2), kDeath);
    rules()->getPlayerRole(1)->setRoleBlood(100);
    dart("T5");
    EXPECT_EQ(panelChild("AttackSkill"), nullptr);
    // Hero 0 threw, but hero 1 gains as well: a treble 5 is worth 15, so 100 becomes 115.
    EXPECT_EQ(rules()->getPlayerRole(1)->getRoleBlood(), 115);
    // The heal effect has no name to look up, so it is recognised as an unnamed sprite at twice
    // its size among the hero's children.
    auto effects = [this](int i)
    {
        int count = 0;
        for (Node* child : hero(i)->getChildren())
            if (child->getName().empty() && dynamic_cast<Sprite*>(child) && child->getScale() == 2.0f)
                ++count;
        return count;
    };
    EXPECT_EQ(effects(0), 1);
    EXPECT_EQ(effects(1), 1);
    EXPECT_EQ(effects(2), 0) << "the dead are not healed";
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/healthing.mp3"), played.end());
    // The rules hear of a heal after 0.8 s, checked at 0.75 s and 0.85 s. This does not wait for
    // the effect, whose own length is stepped over afterwards.
    step(0.75);
    EXPECT_FALSE(logged("<RPGGameLogic> --roleAttackEnd--"));
    step(0.1);
    EXPECT_TRUE(logged("<RPGGameLogic> --roleAttackEnd--"));
    step(lengthOf("role_addBlood"));
    EXPECT_EQ(effects(0), 0);
    EXPECT_EQ(look(2), kDeath);
}

// --- the boss's strike ----------------------------------------------------------------------------

TEST_F(RPGScreen, TheStrikeStartsATenthLaterAndTheRulesHearOneSecondAfterTheHit)
{
    startGame(1);
    const float strike = lengthOf("boss_fight");
    ASSERT_GT(strike, 0.5f);
    boardChange();
    ASSERT_TRUE(rules()->IsBossAttacking());
    EXPECT_TRUE(logged("<RPGGameScene> callBossAttack"));
    EXPECT_FALSE(hero(0)->isReady());
    EXPECT_EQ(screenChild("AttackSkill"), nullptr);
    // The delay of 0.1 s is bracketed by looks at 0.05 s and 0.12 s.
    step(0.05);
    EXPECT_EQ(screenChild("AttackSkill"), nullptr);
    step(0.07);
    Node* effect = screenChild("AttackSkill");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getTag(), 100);
    EXPECT_FLOAT_EQ(effect->getScale(), 2.5f);
    EXPECT_EQ(effect->getPosition(), Vec2(960, 540));

    // Nothing reaches the game while the boss strikes.
    const int blood = rules()->getPlayerRole(0)->getRoleBlood();
    dart("T20");
    boardChange();
    bar()->optionCallback(OptionLayerCallback::RESET_DART);
    bar()->optionCallback(OptionLayerCallback::CHANGE_PLAYER);
    EXPECT_EQ(rules()->getPlayerRole(0)->getRoleBlood(), blood);
    EXPECT_EQ(rules()->getBossRole().getRoleBlood(), 400);
    EXPECT_EQ(loggedCount("<RPGGameScene> callBossAttack"), 1);

    // 0.12 s have passed; the effect ends at 0.1 s + its length.
    step(strike - 0.07);
    EXPECT_NE(screenChild("AttackSkill"), nullptr);
    EXPECT_EQ(hero(0)->body()->getPositionX(), 0);
    // This brings the clock to 0.05 s after the effect. With the shake check and the next 0.8 s it
    // is still under one second, so the round is 1; the last 0.2 s crosses the second, and the
    // strike's end opens round 2.
    step(0.1);
    EXPECT_EQ(screenChild("AttackSkill"), nullptr);
    EXPECT_TRUE(shakes(hero(0)->body()));
    step(0.8);
    EXPECT_FALSE(logged("<RPGGameLogic> bossAttackEnd"));
    EXPECT_EQ(rules()->getNowRound(), 1);
    step(0.2);
    EXPECT_EQ(loggedCount("<RPGGameLogic> bossAttackEnd"), 1);
    EXPECT_EQ(rules()->getNowRound(), 2);
    EXPECT_EQ(banner(L::kRoundAnimation), "Round 2");
    EXPECT_EQ(text(L::kRoundTitle), "Round 2");
    EXPECT_EQ(text(L::kRoundCount), "2/10");
    EXPECT_TRUE(hero(0)->isReady());
    // The round banner has its second first, and the throw banner follows it, as at the start of
    // the game.
    step(1.05);
    EXPECT_EQ(banner(L::kChangePlayerAnimation), "P0 THROW");
}

// Guards the last hero's attack whose effect the boss's strike took away when the turn passed at once:
// the boss's bar stayed full for the whole next round and the rules never heard the attack end. The
// attack and the strike each end in one call to the rules, and the bar shows 300 of 400.
TEST_F(RPGScreen, TheTurnPassedWithinTheLastAttackStillShakesTheBossAndEndsTheAttackOnce)
{
    startGame(1);
    dart("DB");
    // A double bull counts 100, so the boss falls from 400 to 300 at once, while its bar waits for
    // the attack to be shown.
    ASSERT_EQ(rules()->getBossRole().getRoleBlood(), 300);
    boardChange();
    ASSERT_TRUE(rules()->IsBossAttacking());
    // Just past the strike's 0.1 s delay, which is the moment the strike removes the hero's
    // unfinished effect.
    step(0.12);
    EXPECT_EQ(panelChild("AttackSkill"), nullptr) << "the strike took the hero's effect away";
    EXPECT_TRUE(shakes(boss()->body())) << "the attack's shake still comes";
    step(lengthOf("boss_fight") + 1.05);
    EXPECT_EQ(loggedCount("<RPGGameLogic> --roleAttackEnd--"), 1);
    EXPECT_EQ(loggedCount("<RPGGameLogic> bossAttackEnd"), 1);
    ASSERT_EQ(rules()->getNowRound(), 2);
    // Four looks a second apart cover the time after the strike, so a bar that jumps back to full
    // or is corrected late would be caught.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(boss()->bloodBar()->getPercent(), 75) << "through the next round";
        step(1);
    }
    EXPECT_EQ(loggedCount("<RPGGameLogic> --roleAttackEnd--"), 1);
}

TEST_F(RPGScreen, AHeroStruckToZeroShowsTheDeathPictureAfterItsShake)
{
    startGame(2, LEGEND);
    // The boss's least damage at this level is 220: hero 0 falls to 0 exactly or below.
    rules()->getPlayerRole(0)->setRoleBlood(220);
    // With hero 1 already dead, the fall of hero 0 leaves nobody standing. It also means that one
    // press is enough to bring on the boss, since the dead hero gets no turn.
    rules()->getPlayerRole(1)->setRoleBlood(0);
    hero(1)->runDefaultAnimation();
    boardChange();
    ASSERT_TRUE(rules()->IsBossAttacking());
    // The number falls when the strike begins, and the picture follows after the shake. A change
    // that draws the hero from the number too early would show it dead before it was hit.
    EXPECT_LE(rules()->getPlayerRole(0)->getRoleBlood(), 0);
    EXPECT_NE(look(0), kDeath) << "the struck hero stands until its shake";
    step(0.1 + lengthOf("boss_fight") + 0.05);
    EXPECT_TRUE(shakes(hero(0)->body()));
    EXPECT_NE(look(0), kDeath);
    step(0.8);
    EXPECT_EQ(look(0), kDeath);
    // No hero is left: the boss has won, and the results follow 4.0 s after its picture.
    step(0.2);
    EXPECT_TRUE(rules()->IsGameOver());
    // The three results seen in these tests: 1 when the boss has fallen, 2 when no hero is left,
    // and 0 when the rounds run out with both sides alive.
    EXPECT_EQ(rules()->getGameResult(), 2);
    ASSERT_NE(screenChild("GameEnd"), nullptr);
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/rpg_gameover.mp3"), played.end());
    step(3.9);
    EXPECT_NE(screen(), nullptr);
    step(0.15);
    frames(1);
    EXPECT_NE(running<EndRPGGameScene>(), nullptr);
}

TEST_F(RPGScreen, InRoundNineTheStrikeShakesOnlyThoseStandingAndKillsSome)
{
    startGame(3);
    for (int round = 1; round < 9; ++round)
        strikeRound();
    // A failed assertion inside strikeRound does not stop this test, so the round is checked again
    // before the rest relies on it.
    ASSERT_EQ(rules()->getNowRound(), 9);
    for (int i = 0; i < 3; ++i)
        rules()->getPlayerRole(i)->setRoleTotalBlood(400);
    // Hero 1 is dead before the strike, hero 2 dies in it, hero 0 lives through it.
    rules()->getPlayerRole(1)->setRoleBlood(0);
    hero(1)->runDefaultAnimation();
    ASSERT_EQ(look(1), kDeath);
    rules()->getPlayerRole(2)->setRoleBlood(10);
    while (!rules()->IsBossAttacking())
        boardChange();
    step(0.1 + lengthOf("boss_fight") + 0.05);
    // The two living heroes are asked first because a shaking body answers within a frame or so,
    // while the still body of hero 1 uses the full tenth of a second. Asked first, it would eat
    // into the time in which the others shake.
    EXPECT_TRUE(shakes(hero(0)->body()));
    EXPECT_TRUE(shakes(hero(2)->body()));
    EXPECT_FALSE(shakes(hero(1)->body())) << "the dead do not shake";
    EXPECT_EQ(look(1), kDeath);
    step(0.8);
    EXPECT_EQ(look(2), kDeath);
    EXPECT_NE(look(0), kDeath);
    step(0.2);
    EXPECT_EQ(rules()->getNowRound(), 10);
    EXPECT_TRUE(hero(0)->isReady());
    EXPECT_EQ(banner(L::kRoundAnimation), "Round 10");
}

TEST_F(RPGScreen, AfterTheDeadFirstHeroTheFirstLivingOneIsReadyAndNamed)
{
    startGame(3);
    rules()->getPlayerRole(0)->setRoleBlood(0);
    // Hero 0 is put into the state of a dead hero by hand: blood 0, not ready, death picture. It
    // still holds the turn, so the rules are told directly to pass it on before the board's button
    // does the rest.
    hero(0)->setReady(false);
    hero(0)->runDefaultAnimation();
    rules()->changePlayer(); // hero 0's turn ends
    while (!rules()->IsBossAttacking())
        boardChange();
    step(0.1 + lengthOf("boss_fight") + 1.05);
    ASSERT_EQ(rules()->getNowRound(), 2);
    // A new round does not simply go back to hero 0; it starts with the first one whose blood is
    // above zero.
    EXPECT_TRUE(hero(1)->isReady());
    EXPECT_FALSE(hero(0)->isReady());
    EXPECT_EQ(look(0), kDeath);
    // The round began about 0.05 s ago, so one more second ends its banner and brings the throw
    // banner with the living hero's name.
    step(1.0);
    EXPECT_EQ(banner(L::kChangePlayerAnimation), "P1 THROW");
}

// --- dart texts and effects -----------------------------------------------------------------------

TEST_F(RPGScreen, DartTextsTakeTheColourOfTheirKind)
{
    startGame(2);
    // Treble is red, double green and single white. The bulls differ from this: the single bull is
    // gold, and the double bull is red, not the green of other doubles.
    darts({"T20", "D20", "S20"});
    EXPECT_EQ(text(L::kFirstDart), "T-20");
    EXPECT_EQ(colour(L::kFirstDart), kRed);
    EXPECT_EQ(text(L::kSecondDart), "D-20");
    EXPECT_EQ(colour(L::kSecondDart), kGreen);
    EXPECT_EQ(text(L::kThirdDart), "S-20");
    EXPECT_EQ(colour(L::kThirdDart), kWhite);
    boardChange();
    // Passing the turn clears the texts for the next hero; a dart not yet thrown reads "---" in
    // white.
    EXPECT_EQ(text(L::kFirstDart), "---");
    darts({"SB", "DB"});
    EXPECT_EQ(text(L::kFirstDart), "S-B");
    EXPECT_EQ(colour(L::kFirstDart), kGold);
    EXPECT_EQ(text(L::kSecondDart), "D-B");
    EXPECT_EQ(colour(L::kSecondDart), kRed);
    EXPECT_EQ(text(L::kThirdDart), "---");
    EXPECT_EQ(colour(L::kThirdDart), kWhite);
}

TEST_F(RPGScreen, ABullShowsItsEffectForTwoSecondsFromTheLastBull)
{
    startGame(1);
    dart("SB");
    Node* bull = screenChild("Bull");
    ASSERT_NE(bull, nullptr);
    EXPECT_EQ(bull->getPosition(), Vec2(1627, 841));
    EXPECT_FLOAT_EQ(bull->getScale(), 3.0f);
    step(1.0);
    // The second bull comes while the first one's effect is still shown. It must take its place,
    // not add to it, which the count of children confirms.
    dart("DB");
    ASSERT_NE(screenChild("Bull"), nullptr);
    int bulls = 0;
    for (Node* child : screen()->getChildren())
        bulls += child->getName() == "Bull" ? 1 : 0;
    EXPECT_EQ(bulls, 1);
    // This is 2.9 s after the first bull but 1.9 s after the second. The effect is still there, so
    // the two seconds are counted anew; at 2.05 s after the second it has gone.
    step(1.9);
    EXPECT_NE(screenChild("Bull"), nullptr);
    step(0.15);
    EXPECT_EQ(screenChild("Bull"), nullptr);
    dart("S20");
    EXPECT_EQ(screenChild("Bull"), nullptr);
}

TEST_F(RPGScreen, WithHealNumberFiftyTheHealTextReadsFiftyAndABullHeals)
{
    setTime(secondWithHeal(50));
    startGame(1);
    EXPECT_EQ(text(L::kHealText), "50");
    rules()->getPlayerRole(0)->setRoleBlood(100);
    dart("DB");
    // The double bull's 100 goes to the hero, from 100 to 200, and no attack effect appears.
    EXPECT_EQ(rules()->getPlayerRole(0)->getRoleBlood(), 200);
    EXPECT_EQ(panelChild("AttackSkill"), nullptr);
}

// --- the ends -------------------------------------------------------------------------------------

TEST_F(RPGScreen, TheBossFallingShowsTheEndPictureAndTheResultsTwoSecondsLater)
{
    startGame(1);
    darts({"T20", "T20", "T20"});
    // Three seconds let the attacks be heard of before the turn is passed. Two rounds of 180 take
    // 360 of the boss's 400, which leaves 40 for the bull's 100 to exceed.
    step(3);
    strikeRound();
    darts({"T20", "T20", "T20"});
    step(3);
    strikeRound();
    dart("DB"); // 460 of 400
    // The boss's blood is already below zero here. The rules declare the win at the end of the
    // attack, one second after its effect.
    EXPECT_FALSE(rules()->IsGameOver()) << "the win is declared once the attack has been shown";
    step(lengthOf("role7_fight") + 1.05);
    ASSERT_TRUE(rules()->IsGameOver());
    EXPECT_EQ(rules()->getGameResult(), 1);
    ASSERT_NE(screenChild("GameEnd"), nullptr);
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/finisheddart.mp3"), played.end());

    // Nothing changes the game after its end.
    boardChange();
    bar()->optionCallback(OptionLayerCallback::CHANGE_PLAYER);
    bar()->optionCallback(OptionLayerCallback::RESET_DART);
    dart("T20");
    EXPECT_FALSE(rules()->IsBossAttacking());
    EXPECT_EQ(rules()->getGameResult(), 1);
    // The count names the dart to be thrown next and starts at 1. After the bull it is 2, and the
    // treble thrown after the end has not moved it.
    EXPECT_EQ(rules()->getDartCount(), 2);

    step(1.9);
    EXPECT_NE(screen(), nullptr);
    step(0.15);
    frames(1);
    EXPECT_NE(running<EndRPGGameScene>(), nullptr);
    // The way to the results is taken once, although more input came after the end.
    EXPECT_EQ(loggedCount("<RPGGameScene> goEndGameScence"), 1);
}

TEST_F(RPGScreen, AfterRoundTenTheBossAliveMeansGameOverAndTheResultsFourSecondsLater)
{
    startGame(1);
    for (int round = 1; round < 10; ++round)
        strikeRound();
    // Drops the sounds of the nine rounds, so that the one looked for below must come from the end
    // of the game.
    sounds();
    while (!rules()->IsBossAttacking())
        boardChange();
    step(0.1 + lengthOf("boss_fight") + 1.05);
    ASSERT_TRUE(rules()->IsGameOver());
    // Rounds running out while the boss lives is a result of its own, 0, yet the results screen
    // names the boss as the winner just as it does when no hero is left.
    EXPECT_EQ(rules()->getGameResult(), 0);
    ASSERT_NE(screenChild("GameEnd"), nullptr);
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/rpg_gameover.mp3"), played.end());
    step(3.85);
    EXPECT_NE(screen(), nullptr);
    step(0.15);
    frames(1);
    auto* results = running<EndRPGGameScene>();
    ASSERT_NE(results, nullptr);
    Node* root = results->getChildByName(E::kRoot);
    EXPECT_EQ(ui::lookupNode(root, E::kWinText)->getDescriptionText(), "Monster Win");
}

TEST_F(RPGScreen, ABoardErrorShowsOneBoxWhoseOkLetsDartsIn)
{
    startGame(1);
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    // The second error arrives while the first is being shown and must bring neither another box
    // nor another sound.
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    frames(1);
    int boxes = 0;
    for (Node* child : screen()->getChildren())
        boxes += child->getName() == "AlertDailog" ? 1 : 0;
    EXPECT_EQ(boxes, 1);
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "audio/error.mp3"), 1);
    dart("T20");
    // The count is still 1, the first dart to come, so the treble thrown under the open box was
    // ignored. After OK the same throw moves it to 2.
    EXPECT_EQ(rules()->getDartCount(), 1);
    Node* box = screenChild("AlertDailog");
    ASSERT_TRUE(tap(ui::findNode<ui::Button>(box->getChildByName(layouts::AlertDailogLayer::kRoot),
                                             layouts::AlertDailogLayer::kButtonOk)));
    frames(1);
    dart("T20");
    EXPECT_EQ(rules()->getDartCount(), 2);
}

// --- the control bar ------------------------------------------------------------------------------

TEST_F(RPGScreen, TheOptionMenusRoundEntryIsOffInEveryRound)
{
    startGame(1);
    for (int round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(tap("//btn_option"));
        step(0.2);
        auto* menu = findBelow<OptionLayer>(bar());
        ASSERT_NE(menu, nullptr);
        Node* root = menu->getChildByName(layouts::option_Layer::kRoot);
        EXPECT_FALSE(ui::findNode<ui::Button>(root, layouts::option_Layer::kBtnRoundSetting)->isEnabled());
        // Taken away directly, without choosing an entry, so that the bar's button can be tapped
        // again in the next round.
        menu->removeFromParentAndCleanup(true);
        frames(1);
        strikeRound();
    }
    EXPECT_TRUE(logged("option"));
}

TEST_F(RPGScreen, HelpShowsTheRpgPictureOnce)
{
    startGame(1);
    ASSERT_TRUE(tap("//btn_option"));
    step(0.2);
    ASSERT_TRUE(tap("//btn_help"));
    frames(1);
    auto* dialog = findBelow<DailogGameHelpLayer>(bar());
    ASSERT_NE(dialog, nullptr);
    auto* list = findBelow<ui::ListView>(dialog);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItems()[0]->getDescriptionTexture(), "Res/help/gamehelp_rgb.png");
    EXPECT_TRUE(logged("<RPGGameControllLayer> optionCallback"));
    EXPECT_TRUE(logged("<RPGGameControllLayer> Click: GAME_HELP"));
}

TEST_F(RPGScreen, TheBarsEffectsComeEveryEightSeconds)
{
    startGame(1);
    ui::Button* option = ui::findNode<ui::Button>(bar(), "Layer/btn_option");
    ASSERT_NE(option, nullptr);
    // The effect is a sprite added to the option button and removed when it has run, so counting
    // the button's sprites shows whether it is playing.
    auto sprites = [option]
    {
        int count = 0;
        for (Node* child : option->getChildren())
            count += dynamic_cast<Sprite*>(child) ? 1 : 0;
        return count;
    };
    // The looks fall at 7.9 s, 8.05 s, 8.55 s and 16.05 s. One effect starts at 8 s and is gone
    // within half a second, and the next starts at 16 s.
    step(7.9);
    EXPECT_EQ(sprites(), 0);
    step(0.15);
    EXPECT_EQ(sprites(), 1);
    step(0.5);
    EXPECT_EQ(sprites(), 0);
    step(7.5);
    EXPECT_EQ(sprites(), 1);
}

TEST_F(RPGScreen, TheBarWritesItsOwnLogLines)
{
    startGame(2);
    darts({"S1", "S3", "S4"});
    // The change button comes with the first attack heard of after the third dart (the first, whose
    // effect the second took away at once: 1.0 s later), pulses once at the end of its 0.5 s entrance and
    // then every 1.0 s, with a log line at each later pulse.
    step(1.05 + 0.5 + 2.05);
    EXPECT_EQ(loggedCount("changeBtnAnimation"), 2);
    EXPECT_TRUE(logged("changePlayer_callback"));
    ASSERT_TRUE(tap("//btn_change"));
    EXPECT_TRUE(logged("change player"));
    EXPECT_TRUE(logged("<RPGGameControllLayer> resetChangePlayerBtn"));
    step(1.0);
    // These check absence: such lines must not appear in the log even after the button has been
    // tapped.
    EXPECT_FALSE(log_.containsSubstring("TouchEventType"));
    EXPECT_FALSE(log_.containsSubstring("getConnectState"));
    EXPECT_FALSE(logged("<RPGGameControllLayer> ledScriptEnd"));
    EXPECT_EQ(rules()->getNowPlayer(), 1);
}

TEST_F(RPGScreen, TheAwardVideoStartsOnTheNextPass)
{
    startGame(2);
    darts({"T20", "T20", "T20"});
    // Three treble 20s make 180, which starts the award. The log line comes with the dart itself,
    // while the player node is added one frame later, so a test that looks for it at once finds
    // nothing.
    EXPECT_TRUE(logged("<RPGGameControllLayer> runScoreAnimation: video/Ton_80.mp4"));
    EXPECT_EQ(bar()->getChildByName("VideoPlayer"), nullptr);
    frames(1);
    EXPECT_NE(bar()->getChildByName("VideoPlayer"), nullptr);
}

TEST_F(RPGScreen, TheOptionMenusRestartOpensAFreshScreenThatTheRulesCall)
{
    startGame(1, HARD);
    darts({"T20", "T20"});
    // Kept for comparing addresses. The old screen may be gone after the change, so this pointer
    // must not be used to reach it.
    RPGGameScene* before = screen();
    bar()->optionCallback(OptionLayerCallback::RESTART_GAME);
    EXPECT_TRUE(logged("<RPGGameScene> resetScreen"));
    step(0.6);
    frames(2);
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(screen(), before);
    // The boss has the full 800 of a one-hero game at HARD again, so the two trebles are forgotten
    // while the level and the hero are kept.
    EXPECT_EQ(rules()->getBossRole().getRoleBlood(), 800);
    EXPECT_EQ(rules()->getGameLevel(), HARD);
    dart("T20");
    EXPECT_EQ(text(L::kFirstDart), "T-20") << "the new screen is the one the rules object calls";
}

TEST_F(RPGScreen, ARestartDuringTheStrikeStartsAFreshGameThatTheOldStrikeLeavesAlone)
{
    startGame(1);
    boardChange();
    // Half a second in, the strike has passed its 0.1 s delay, so its later steps are still to
    // come when the restart is asked for.
    step(0.5);
    ASSERT_TRUE(rules()->IsBossAttacking());
    bar()->optionCallback(OptionLayerCallback::RESTART_GAME);
    EXPECT_FALSE(rules()->IsBossAttacking());
    step(0.6);
    frames(2);
    // Waits beyond the moment at which the old strike would have told the rules of its end. Had
    // that call come through, the new game would be in round 2.
    step(lengthOf("boss_fight") + 1.5);
    EXPECT_EQ(rules()->getNowRound(), 1) << "no strike of the old screen ends a round of the new game";
    EXPECT_EQ(rules()->getPlayerRole(0)->getRoleBlood(), 400);
    EXPECT_EQ(screenChild("AttackSkill"), nullptr);
    dart("T20");
    EXPECT_EQ(text(L::kFirstDart), "T-20");
}

TEST_F(RPGScreen, TheWayHomeDiscardsTheRulesObject)
{
    startGame(2, LEGEND);
    dart("T20");
    bar()->optionCallback(OptionLayerCallback::BACK_MAINVIEW);
    frames(2);
    EXPECT_NE(running<MainScene>(), nullptr);
    // Asking for the rules after the way home makes a new object: no heroes, and the lowest level
    // instead of LEGEND.
    EXPECT_EQ(rules()->getPlayerCount(), 0) << "a fresh rules object";
    EXPECT_EQ(rules()->getGameLevel(), BEGINNER);
}

// --- the results ----------------------------------------------------------------------------------

class RPGResults : public RPGScreen
{
protected:
    EndRPGGameScene* results() const { return running<EndRPGGameScene>(); }
    Node* resultPart(const std::string& path) const
    {
        EndRPGGameScene* r = results();
        Node* root = r ? r->getChildByName(E::kRoot) : nullptr;
        return root ? ui::lookupNode(root, path) : nullptr;
    }
    std::vector<std::string> lines(int hero) const
    {
        std::vector<std::string> texts;
        // The results number their parts in two ways: the text blocks from 0 and the hero cards
        // from 1. Hero 0 has "Player0_msg" but the card "Player1". A list that is not found gives
        // no lines.
        auto* list = dynamic_cast<ui::ListView*>(resultPart("Panel/Player" + std::to_string(hero) + "_msg/ListView"));
        if (list)
            for (Node* item : list->getItems())
                texts.push_back(item->getDescriptionText());
        return texts;
    }
    // The first frame of the look a living hero's card plays ("" when it plays none).
    std::string cardLook(int hero) const
    {
        Node* card = resultPart("Panel/Player" + std::to_string(hero + 1));
        Node* role = card ? card->getChildByName("Role") : nullptr;
        return role ? role->getDescriptionTexture() : "";
    }
    void showResults()
    {
        // Opens the results straight away, without waiting for the game to end. They show whatever
        // the rules object holds at that moment, which lets a test set the blood first.
        director()->replaceScene(EndRPGGameScene::createScene());
        frames(2);
        sounds();
    }
};

TEST_F(RPGResults, TheHeroesLookByTheirShareOfBloodWithTheEdgesUpward)
{
    startGame(4);
    MyResources::loadRole7Animation();
    struct Case
    {
        int blood;
        const char* look; // the first frame of the loop, or the card's death picture
        const char* line;
    };
    // Shares of 400: 280 is exactly 70 percent and counts as high, 120 is exactly 30 and counts as
    // middle. 119 is 29.75, written as 29 because the fraction is cut off, and counts as low. Less
    // than zero is written as 0 and shows the dead hero.
    const Case cases[] = {
        {280, "varorozer_rpg_role7_high1.png", "Blood: 70%"},
        {120, "varorozer_rpg_role8_mid1.png", "Blood: 30%"},
        {119, "varorozer_rpg_role9_low1.png", "Blood: 29%"},
        {-20, nullptr, "Blood: 0%"},
    };
    for (int i = 0; i < 4; ++i)
        rules()->getPlayerRole(i)->setRoleBlood(cases[i].blood);
    showResults();
    EXPECT_EQ(resultPart(E::kWinText)->getDescriptionText(), "Monster Win");
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        auto* card = dynamic_cast<ui::Layout*>(resultPart("Panel/Player" + std::to_string(i + 1)));
        ASSERT_NE(card, nullptr);
        if (cases[i].look)
        {
            EXPECT_EQ(cardLook(i), cases[i].look);
            EXPECT_NE(card->getBackGroundImageFile(), kDeath);
        }
        else
        {
            // A dead hero's card has no playing role node; the death picture becomes the card's
            // background instead.
            EXPECT_EQ(cardLook(i), "");
            EXPECT_EQ(card->getBackGroundImageFile(), kDeath);
        }
        // The blood line stands alone because no darts were thrown, and an award with a count of
        // zero gets no line.
        EXPECT_EQ(lines(i), std::vector<std::string>{cases[i].line});
        EXPECT_EQ(resultPart("Panel/Player" + std::to_string(i) + "_msg/Text")->getDescriptionText(),
                  "P" + std::to_string(i));
    }
}

TEST_F(RPGResults, TheWinnersSideAndTheAwardLinesAboveZero)
{
    startGame(2);
    darts({"T20", "T20", "T20"}); // Ton 80
    boardChange();
    darts({"SB", "SB", "SB"}); // Hat Trick
    boardChange();
    step(0.1 + lengthOf("boss_fight") + 1.05);
    // A second 180 for hero 0 in round 2 raises its count to 2, so the awards are shown to be
    // added up over the rounds.
    darts({"T20", "T20", "T20"});
    boardChange();
    showResults();
    EXPECT_EQ(resultPart(E::kWinText)->getDescriptionText(), "Monster Win");
    // Worked out from the rules because the strike's damage varies. The whole-number division cuts
    // the fraction off as the results do.
    const int blood0 = rules()->getPlayerRole(0)->getRoleBlood() * 100 / 400;
    const int blood1 = rules()->getPlayerRole(1)->getRoleBlood() * 100 / 400;
    EXPECT_EQ(lines(0), (std::vector<std::string>{"Blood: " + std::to_string(blood0) + "%", "Ton 80: 2"}));
    EXPECT_EQ(lines(1), (std::vector<std::string>{"Blood: " + std::to_string(blood1) + "%", "Hat Trick: 1"}));
    EXPECT_FALSE(resultPart("Panel/Player3")->isVisible()) << "a slot without a hero";

    RPGGameLogic::removeAllData();
    startGame(1);
    // Three rounds of 180 make 540 against 400, so the boss ends below zero. strikeRound accepts a
    // game that is already over, so the last pass needs no special case.
    for (int i = 0; i < 3; ++i)
    {
        darts({"T20", "T20", "T20"});
        step(3);
        strikeRound();
    }
    ASSERT_LE(rules()->getBossRole().getRoleBlood(), 0);
    step(3);
    showResults();
    EXPECT_EQ(resultPart(E::kWinText)->getDescriptionText(), "Player Win");
}

// The results read the finished game from the rules object, which must no longer call the screen and bar
// that have gone.
TEST_F(RPGResults, TheRulesCallNoScreenThatHasGone)
{
    startGame(1);
    showResults();
    // A second capture, opened after the results have come in, so that lines from the game
    // screen's own time are not counted.
    darts_test::LogCapture calls;
    // Each of these calls would reach the screen or its bar in a running game: a restart, the end
    // of the single hero's turn, which brings on the boss, and the end of the strike.
    rules()->reStartInGaming();
    rules()->changePlayer();
    rules()->bossAttackEnd();
    frames(2);
    EXPECT_NE(results(), nullptr);
    EXPECT_FALSE(calls.contains("<RPGGameScene> resetScreen"));
    EXPECT_FALSE(calls.contains("<RPGGameScene> callBossAttack"));
    EXPECT_FALSE(calls.containsSubstring("<RPGGameControllLayer>"));
}

TEST_F(RPGResults, HomeReplacesTheWholeStackAndDiscardsTheRules)
{
    // Puts one more scene on the stack, because startGame and showResults replace just the top
    // one. Home has to clear what lies beneath as well, which the size of 1 confirms.
    director()->pushScene(Scene::create());
    frames(1);
    startGame(1, HARD);
    showResults();
    ASSERT_GE(director()->getSceneStack().size(), 2u);
    ASSERT_TRUE(tap("//Button_home"));
    EXPECT_TRUE(logged("EndRPGGameScene::homeBtnCallback"));
    EXPECT_TRUE(logged("EndRPGGameScene::ENDED"));
    step(0.5);
    frames(2);
    EXPECT_NE(running<MainScene>(), nullptr);
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
    EXPECT_EQ(rules()->getPlayerCount(), 0);
    EXPECT_EQ(rules()->getGameLevel(), BEGINNER);
}

TEST_F(RPGResults, AgainAndTheBoardsChangeButtonStartTheSameGameAtItsLevel)
{
    for (const bool board : {false, true})
    {
        SCOPED_TRACE(board);
        startGame(2, LEGEND);
        // Two darts leave the boss hurt and the count at 3, so the values below can come from a
        // new game alone.
        darts({"T20", "T20"});
        showResults();
        if (board)
            boardChange();
        else
            ASSERT_TRUE(tap("//Button_again"));
        if (board)
            boardChange(); // a second press during the fade starts nothing more
        step(0.5);
        frames(2);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(rules()->getGameLevel(), LEGEND);
        EXPECT_EQ(rules()->getPlayerCount(), 2);
        // At LEGEND two heroes face 2400 and have 1200 each, against 800 and 400 at the lowest
        // level. The full values show that the level was carried into the new game.
        EXPECT_EQ(rules()->getBossRole().getRoleBlood(), 2400);
        EXPECT_EQ(rules()->getPlayerRole(1)->getRoleBlood(), 1200);
        EXPECT_EQ(rules()->getDartCount(), 1);
        EXPECT_EQ(banner(L::kRoundAnimation), "Game Start");
    }
}

} // namespace
