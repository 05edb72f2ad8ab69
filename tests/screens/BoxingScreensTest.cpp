// The BOXING screens headless: the boxer cards' looks after the hit animation, one roleAttackEnd after
// simultaneous hits, badges, the bull effect, the board error box, the end and the results; the bar's
// option menu, help and effects; the role choice's order, limits and start rule; the results' ranking,
// again and home; the driver's start.
#include "games/party/BoxingGameScene.h"

#include "board/HostNatives.h"
#include "commands/GameDriverCommands.h"
#include "commands/SetupDriverCommands.h"
#include "core/AlertDailogLayer.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "games/DailogGameHelpLayer.h"
#include "games/OptionLayer.h"
#include "games/party/BoxingGameControllLayer.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/BoxingRoleSprite.h"
#include "games/party/SelectBoxingPlayerScene.h"
#include "host/Host.h"
#include "layouts/BoxingGameSceneLayout.h"
#include "layouts/EndBoxingGameSceneLayout.h"
#include "layouts/option_LayerLayout.h"
#include "results/EndBoxingGameScene.h"
#include "shell/MainScene.h"
#include "support/DriverFixture.h"
#include "support/GameScreenFixture.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace
{

// Plays the boxing game from role choice to results without a display. A test prepares the rules
// singleton, sends darts, board events, taps or driver commands, lets time pass with step or
// frames, and then looks at the nodes of the running scene, the rules, the recorded sounds or the
// log. The screens read the same singleton, so its players must be set up before a scene is
// created. Many tests check shortly before and shortly after a moment, so their step values belong
// together. The role choice tests and the driver tests build on the same fixture.
constexpr std::time_t kNow = 1798000000;

// The rules outlive a test and its scenes, so their data is removed both before and after each
// test. The clock is fixed at kNow for the length of the test and gets an empty source at the end.
class BoxingScreens : public darts_test::GameScreenTest
{
protected:
    void SetUp() override
    {
        GameScreenTest::SetUp();
        Clock::setNowSource([] { return kNow; });
        BoxingGameLogic::removeAllData();
    }
    void TearDown() override
    {
        BoxingGameLogic::removeAllData();
        GameScreenTest::TearDown();
        Clock::setNowSource({});
    }

    static BoxingGameLogic* rules() { return BoxingGameLogic::getInstance(); }

    // Boxers 0.. for the players, started as the role choice's start does; the screen has entered.
    void startGame(int count)
    {
        // Clearing first lets a test call this once per case; otherwise the players of the
        // previous case would still be in the list.
        BoxingGameLogic::removeAllData();
        for (int i = 0; i < count; ++i)
            rules()->addRule(static_cast<BoxingRoleType>(i), 100 + i, "P" + std::to_string(i));
        // init comes after the last addRule and before the scene is created, so the screen is
        // built on a complete list of players.
        rules()->init();
        director()->replaceScene(BoxingGameScene::createScene());
        frames(2);
        sounds();
    }
    // Known numbers: 5 hurts everybody but P0, 6 hurts P1 only; P0 heals on 4.
    void setNumbers()
    {
        // The first three values are hit numbers and the fourth heals. P1 gets 5, 6, 10 and 8, P2
        // gets 5, 9, 13 and 8, and P3 gets 5, 9, 16 and 8. The loop stops at the player count, so
        // games of two to four boxers can use it.
        rules()->getPlayerRole(0)->setHitValue(BoxingHitValue{1, 2, 3, 4});
        for (int i = 1; i < rules()->getPlayerCount(); ++i)
            rules()->getPlayerRole(i)->setHitValue(BoxingHitValue{5, i == 1 ? 6 : 9, 7 + i * 3, 8});
    }

    BoxingGameScene* screen() const { return running<BoxingGameScene>(); }
    // Gives null when another scene is running or the index is too high; a negative index becomes
    // a huge size_t and gives null too. The pointer belongs to the current screen, so it has to be
    // fetched again after startGame.
    BoxingRoleSprite* card(int i) const
    {
        BoxingGameScene* s = screen();
        return s && static_cast<size_t>(i) < s->getRoleSprites().size()
                   ? s->getRoleSprites()[static_cast<size_t>(i)].get()
                   : nullptr;
    }
    // A missing card and a card without a boxer picture give different texts, so a failed
    // comparison tells which it was. A knocked-out boxer is the case with a card but no picture.
    std::string look(int i) const
    {
        BoxingRoleSprite* c = card(i);
        if (!c)
            return "<no card>";
        return c->getRoleSprite() ? c->getRoleSprite()->getDescriptionTexture() : "<no picture>";
    }
    // A node by a driver path from the running scene ("//Button_start"), or null.
    Node* find(const std::string& path) const
    {
        // The error text is dropped, since callers test only for null, for example to show that a
        // list has closed.
        std::string error;
        return driver::resolvePath(scene(), path, error);
    }
    Node* screenPart(const std::string& path) const
    {
        BoxingGameScene* s = screen();
        Node* root = s ? s->getChildByName(layouts::BoxingGameScene::kRoot) : nullptr;
        return root ? ui::lookupNode(root, path) : nullptr;
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    // A missing button, a node of another type and a hidden button all give false, so a false
    // result alone does not prove that the button exists.
    bool changeButtonShown() const
    {
        auto* button = dynamic_cast<ui::Button*>(find("//btn_change"));
        return button && button->isVisible();
    }
};

// --- the play screen --------------------------------------------------------------------------------

TEST_F(BoxingScreens, ACardsLookFollowsTheBloodOnlyWhenItsHitAnimationEnds)
{
    struct Case
    {
        int bloodBefore;
        const char* lookBefore;
        const char* lookAfter;
    };
    // S6 is a single on P1's own number and takes one blood. 8 and 4 are the last values of their
    // looks, so one point tips them: 8 to 7 changes picture 1 to 2, and 4 to 3 changes picture 2
    // to 3. From 1 to 0 the boxer is knocked out and its picture goes.
    const Case cases[] = {
        {8, "Res/boxing/role2/boxing_role2_1.png", "Res/boxing/role2/boxing_role2_2.png"},
        {4, "Res/boxing/role2/boxing_role2_2.png", "Res/boxing/role2/boxing_role2_3.png"},
        {1, "Res/boxing/role2/boxing_role2_3.png", "<no picture>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bloodBefore);
        startGame(3);
        setNumbers();
        rules()->getPlayerRole(1)->setRoleBlood(c.bloodBefore);
        screen()->reInitRole(); // as after a re-throw: the cards follow the blood
        step(0.6);
        EXPECT_EQ(look(1), c.lookBefore);
        dart("S6");
        step(0.1);
        // Mid-animation the boxer shows a hit, not its new look.
        EXPECT_EQ(look(1), "Res/boxing/role2/boxing_role2_hit_left.png");
        step(0.5);
        EXPECT_EQ(look(1), c.lookAfter);
    }
    // The knocked-out card shows the dead picture without numbers, bar or glow.
    BoxingRoleSprite* dead = card(1);
    Node* view = ui::lookupNode(dead, "CardArea/RoleView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDescriptionTexture(), "Res/boxing/role2/role2-dead.png");
    EXPECT_FALSE(dead->getChildByName("RoleInfoView")->isVisible());
    EXPECT_FALSE(dead->getChildByName("bloodbar")->isVisible());
    // A re-throw brings the boxer back without the dead background.
    rules()->reThrowDart();
    step(0.1);
    EXPECT_EQ(view->getDescriptionTexture(), "");
    // The first picture is expected, not the third one that blood 1 had: the re-throw does not go
    // back to the value set by hand with setRoleBlood.
    EXPECT_EQ(look(1), "Res/boxing/role2/boxing_role2_1.png");
    EXPECT_TRUE(dead->getChildByName("RoleInfoView")->isVisible());
}

// Guards the hit animation that the change of player cut short within its punch: its end, the only place
// the bar and the look followed the blood, never came, and the bar showed 100 % through the next turns.
TEST_F(BoxingScreens, TheChangeWithinThePunchStillBringsTheBarAndTheLookToTheBlood)
{
    struct Case
    {
        int bloodBefore;
        float percentAfter;
        const char* lookAfter;
    };
    // DB takes two from P1 and full blood is 12. So 12 falls to 10 and the bar to 83.33 %, while 8
    // falls to 6 and the bar to 50 %.
    const Case cases[] = {
        {12, 100.0f * 10 / 12, "Res/boxing/role2/boxing_role2_1.png"},
        {8, 50.0f, "Res/boxing/role2/boxing_role2_2.png"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bloodBefore);
        startGame(2);
        setNumbers();
        rules()->getPlayerRole(1)->setRoleBlood(c.bloodBefore);
        screen()->reInitRole();
        step(1.2);
        dart("DB"); // two off the other boxer
        ASSERT_EQ(rules()->getPlayerRole(1)->getRoleBlood(), c.bloodBefore - 2);
        step(0.1);
        // 0.1 seconds after the dart the hit animation is still running, so this change of player
        // cuts it short.
        ASSERT_TRUE(host::Host::instance().sendChangeButton());
        auto* bar = dynamic_cast<ui::LoadingBar*>(card(1)->getChildByName("bloodbar"));
        ASSERT_NE(bar, nullptr);
        // No further change of player happens in the loop; it only waits 0.6, 1.6 and 2.6 seconds.
        // The bar must be right at the first look and stay so, up to 4.8 seconds after the change.
        for (int turn = 0; turn < 3; ++turn)
        {
            step(0.6 + turn);
            EXPECT_NEAR(bar->getPercent(), c.percentAfter, 0.01f) << "turn " << turn;
        }
        // The card is the thrower's now; its look is still that of its blood.
        EXPECT_EQ(card(1)->getBloodLevel(), c.bloodBefore == 12 ? 3 : 2);
        // Levels count down while picture numbers count up: blood 10 is level 3 with picture 1,
        // and blood 6 is level 2 with picture 2.
        EXPECT_EQ(look(1), c.lookAfter);
    }
}

TEST_F(BoxingScreens, SimultaneousHitsEndOnceASecondAfterTheLastBegan)
{
    startGame(4);
    setNumbers();
    darts_test::LogCapture logs;
    // 20 is nobody's number after setNumbers, so this dart uses up a throw without starting a hit.
    dart("S20");
    dart("S6"); // one hit
    step(0.5);
    dart("DB"); // the third dart: three hits at once, 0.5 s later
    EXPECT_FALSE(changeButtonShown());
    // This is 1.4 seconds after S6 and 0.9 after DB. An end timed from the first hit would have
    // come at 1.0 and shown up here.
    step(0.9);
    EXPECT_FALSE(changeButtonShown());
    // Counts over the whole log since the capture began, so the result is a running total: it must
    // go from 0 to 1 and stay there.
    auto ends = [&logs]
    { return std::count(logs.lines().begin(), logs.lines().end(), "<BoxingGameLogic> --roleAttackEnd--"); };
    EXPECT_EQ(ends(), 0);
    // Passes 1.5 seconds after S6, which is one second after the three hits of DB began.
    step(0.2);
    EXPECT_EQ(ends(), 1);
    EXPECT_TRUE(changeButtonShown());
    step(3);
    EXPECT_EQ(ends(), 1);
    // P1 loses one to S6 and two to DB, 12 - 1 - 2 = 9. P3 is hit by DB alone and keeps 10.
    EXPECT_EQ(rules()->getPlayerRole(1)->getRoleBlood(), 9);
    EXPECT_EQ(rules()->getPlayerRole(3)->getRoleBlood(), 10);
}

TEST_F(BoxingScreens, TheThrowerSeesItsHealNumberAndTheOthersTheirHitNumbers)
{
    startGame(2);
    setNumbers();
    step(1.5); // after the "Game Start" banner the first thrower is marked
    // The tags 0 to 2 are the three badges of a card. The thrower shows just the middle one, with
    // its heal number 4 on the healing background; the other boxer shows its three hit numbers,
    // the last being 7 + 1 * 3 = 10.
    auto badge = [this](int c, int tag) { return ui::lookupNode(card(c), "RoleInfoView/#" + std::to_string(tag)); };
    auto badgeText = [&](int c, int tag) { return ui::lookupNode(badge(c, tag), "Text")->getDescriptionText(); };
    EXPECT_FALSE(badge(0, 0)->isVisible());
    EXPECT_TRUE(badge(0, 1)->isVisible());
    EXPECT_FALSE(badge(0, 2)->isVisible());
    EXPECT_EQ(badgeText(0, 1), "4");
    EXPECT_EQ(badge(0, 1)->getDescriptionTexture(), "Res/boxing/boxing_healing_number_bg.png");
    EXPECT_EQ(badgeText(1, 0), "5");
    EXPECT_EQ(badgeText(1, 1), "6");
    EXPECT_EQ(badgeText(1, 2), "10");
    EXPECT_EQ(badge(1, 1)->getDescriptionTexture(), "Res/boxing/boxing_hit_number_bg.png");
    EXPECT_FLOAT_EQ(card(0)->getScale(), 1.3f);
    EXPECT_FLOAT_EQ(card(1)->getScale(), 1.0f);
}

TEST_F(BoxingScreens, DartTextsTakeTheirColoursAndBullsTheirEffectForTwoSeconds)
{
    struct Case
    {
        const char* dart;
        const char* text;
        Color4B colour;
        bool effect;
    };
    // The double bull is red like a triple, not green like the other double, and the single bull
    // has a colour of its own. So the colour cannot be taken from the letter in front alone.
    const Case cases[] = {
        {"SB", "S-B", Color4B(255, 210, 0, 255), true},    {"DB", "D-B", Color4B(255, 0, 0, 255), true},
        {"D6", "D-6", Color4B(0, 255, 0, 255), false},     {"T6", "T-6", Color4B(255, 0, 0, 255), false},
        {"S6", "S-6", Color4B(255, 255, 255, 255), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dart);
        startGame(2);
        setNumbers();
        dart(c.dart);
        auto* info = dynamic_cast<ui::Text*>(screenPart(layouts::BoxingGameScene::kDartInfo));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getString(), c.text);
        EXPECT_EQ(info->getTextColor(), c.colour);
        EXPECT_EQ(screen()->getChildByName("Bull") != nullptr, c.effect);
        // Goes just past the effect's 2 seconds. For darts without an effect the check below shows
        // that none turned up late.
        step(2.1);
        EXPECT_EQ(screen()->getChildByName("Bull"), nullptr);
    }
}

TEST_F(BoxingScreens, TheBoardErrorBoxIsShownOnceAndItsOkLetsDartsCountAgain)
{
    startGame(2);
    // Both errors arrive before a frame is drawn, so the second one meets a box that has only just
    // been asked for. It must add neither a box nor a sound.
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    frames(2);
    int boxes = 0;
    for (Node* child : screen()->getChildren())
        boxes += child->getName() == AlertDailogLayer::kName ? 1 : 0;
    EXPECT_EQ(boxes, 1);
    std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "audio/error.mp3"), 1);
    EXPECT_TRUE(rules()->isErrorState());
    ASSERT_TRUE(tap("//AlertDailog/Layer/dailog/Button_ok"));
    frames(2);
    EXPECT_FALSE(rules()->isErrorState());
}

TEST_F(BoxingScreens, AKnockOutPlaysTheEndAndOpensTheResultsTwoSecondsLater)
{
    startGame(2);
    setNumbers();
    // D6 takes two from P1, so blood 2 falls to exactly 0.
    rules()->getPlayerRole(1)->setRoleBlood(2);
    dart("D6");
    // The end waits for the hit to finish, one second after the dart: nothing at 0.9 seconds, the
    // GameEnd node at 1.1.
    step(0.9);
    EXPECT_EQ(screen()->getChildByName("GameEnd"), nullptr);
    step(0.2);
    EXPECT_NE(screen()->getChildByName("GameEnd"), nullptr);
    std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "audio/finisheddart.mp3"), 1);
    EXPECT_FALSE(changeButtonShown());
    // Now 2.9 seconds after the dart and still on the play screen. The results are due at about 3,
    // which is the one second of the hit plus two of the end, and 0.3 more reach them.
    step(1.8);
    EXPECT_NE(screen(), nullptr);
    step(0.3);
    EXPECT_NE(running<EndBoxingGameScene>(), nullptr);
}

TEST_F(BoxingScreens, TheRulesReachNoScreenOrBarThatHasGone)
{
    startGame(2);
    // Replacing the scene destroys the screen and its bar but leaves the rules with their two
    // players, so the calls below still have a game to work on.
    director()->replaceScene(MainScene::createScene());
    frames(3);
    ASSERT_EQ(screen(), nullptr);
    // Every call that would reach the screen or the bar finds none.
    rules()->changePlayer();
    rules()->reThrowDart();
    rules()->onConnectionStateResult(true);
    rules()->reStartInGaming();
    rules()->roleAttackEnd();
    EXPECT_EQ(rules()->getPlayerIndex(), 0);
}

// --- the bar ----------------------------------------------------------------------------------------

TEST_F(BoxingScreens, TheBarNeverOffersTheRoundLimitAndHelpsWithTheBoxingPicture)
{
    startGame(2);
    darts_test::LogCapture logs;
    for (int round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(tap("//btn_option"));
        step(0.2);
        auto* bar = findBelow<BoxingGameControllLayer>(screen());
        auto* menu = findBelow<OptionLayer>(bar);
        ASSERT_NE(menu, nullptr);
        Node* root = menu->getChildByName(layouts::option_Layer::kRoot);
        EXPECT_FALSE(ui::findNode<ui::Button>(root, layouts::option_Layer::kBtnRoundSetting)->isEnabled());
        // The menu has to go before the next pass, which taps the option button again and looks
        // for a new menu. The pointer must not be used after this.
        menu->removeFromParentAndCleanup(true);
        frames(1);
        // With two players, two changes bring the throw back to the first one, so the second pass
        // tests the menu in the next round.
        rules()->changePlayer();
        rules()->changePlayer();
    }
    EXPECT_FALSE(logs.contains("TouchEventType"));
    auto* bar = findBelow<BoxingGameControllLayer>(screen());
    // Calls the bar's callback directly instead of tapping the menu's entry, so the dialog is
    // tested without a menu being open.
    bar->optionCallback(OptionLayerCallback::GAME_HELP);
    auto* dialog = findBelow<DailogGameHelpLayer>(bar);
    ASSERT_NE(dialog, nullptr);
    auto* list = findBelow<ui::ListView>(dialog);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItems()[0]->getDescriptionTexture(), "Res/help/gamehelp_boxing.png");
}

TEST_F(BoxingScreens, TheBarsEffectsComeEveryFiveSeconds)
{
    startGame(2);
    darts_test::LogCapture logs;
    auto effects = [&logs]
    { return std::count(logs.lines().begin(), logs.lines().end(), std::string("btnOptionAnimationEnd")); };
    // The log line marks the end of an effect, not its start. None has ended at 4.9 seconds, the
    // first has by 6.4 and the second by 11.4, which fits starts at 5 and 10 seconds.
    step(4.9);
    EXPECT_EQ(effects(), 0);
    step(1.5);
    EXPECT_EQ(effects(), 1);
    step(5.0);
    EXPECT_EQ(effects(), 2);
}

// --- the role choice --------------------------------------------------------------------------------

class BoxingRoleChoice : public BoxingScreens
{
protected:
    void open()
    {
        director()->replaceScene(SelectBoxingPlayerScene::createScene());
        frames(2);
    }
    SelectBoxingPlayerScene* choice() const { return running<SelectBoxingPlayerScene>(); }
    // Taps card k, then the name in its list.
    void assign(int k, const std::string& name)
    {
        // The list is built after the tap on the card, so a frame must pass before a name in it
        // can be tapped. As in dart, a failed ASSERT leaves only this helper.
        ASSERT_TRUE(tap("//ScrollView/#" + std::to_string(k)));
        frames(1);
        ASSERT_TRUE(tap("//listView/" + name));
        step(0.1);
    }
    bool startEnabled() const
    {
        auto* start = dynamic_cast<ui::Button*>(find("//Button_start"));
        return start && start->isEnabled();
    }
    // Lists the rules' players as type and name, such as 3:Guest. The position in the result is
    // the throwing order, the number is the card.
    std::vector<std::string> order() const
    {
        std::vector<std::string> all;
        for (int i = 0; i < rules()->getPlayerCount(); ++i)
            all.push_back(std::to_string(rules()->getPlayerRole(i)->getRoleType()) + ":" +
                          rules()->getPlayerRole(i)->getRoleName());
        return all;
    }
};

TEST_F(BoxingRoleChoice, TheOrderIsTheAssignmentsAndAStartNeedsTwo)
{
    ASSERT_TRUE(SqlUtil::insertGuest(42, "Mira", "", "en", 0, 0, 0, 0));
    SqlUtil::insertGuest("Local", ""); // no user id: not offered
    open();
    EXPECT_FALSE(startEnabled());
    assign(3, "Karumpel");
    EXPECT_FALSE(startEnabled());
    // The owner is on a card: the next list offers the stored guest with an id and the guest.
    ASSERT_TRUE(tap("//ScrollView/#1"));
    frames(1);
    std::vector<std::string> names;
    for (const Player& p : choice()->candidates())
        names.push_back(p.name);
    // The owner is missing because a card already holds it, and the guest stored without an id is
    // left out. The plain Guest stays on offer and can be placed more than once, as the steps
    // below do.
    EXPECT_EQ(names, (std::vector<std::string>{"Mira", "Guest"}));
    // A tap on another card while the list is open does nothing.
    ASSERT_TRUE(tap("//ScrollView/#5"));
    // The list still belongs to card 1, so the name goes there and not to card 5: the order below
    // has 1:Guest.
    ASSERT_TRUE(tap("//listView/Guest"));
    step(0.1);
    EXPECT_EQ(find("//listView"), nullptr);
    EXPECT_EQ(order(), (std::vector<std::string>{"3:Karumpel", "1:Guest"}));
    EXPECT_TRUE(startEnabled());
    assign(0, "Mira");
    assign(4, "Guest");
    EXPECT_EQ(order(), (std::vector<std::string>{"3:Karumpel", "1:Guest", "0:Mira", "4:Guest"}));
    // Emptying a middle card keeps the others in order; the next player comes last.
    ASSERT_TRUE(tap("//ScrollView/#1"));
    step(0.3);
    EXPECT_EQ(order(), (std::vector<std::string>{"3:Karumpel", "0:Mira", "4:Guest"}));
    Node* emptied = find("//ScrollView/#1");
    // Pictures are numbered from 1 and cards from 0: card 1 uses role 2, here as the mask of an
    // empty card, and card 2 below uses role 3.
    EXPECT_EQ(emptied->getDescriptionTexture(), "Res/rpg/varorozer_rpg_role_2_mask.png");
    EXPECT_FLOAT_EQ(emptied->getScale(), 0.85f);
    EXPECT_FALSE(ui::lookupNode(emptied, "TextView")->isVisible());
    assign(2, "Guest");
    EXPECT_EQ(order(), (std::vector<std::string>{"3:Karumpel", "0:Mira", "4:Guest", "2:Guest"}));
    // With four placed, a tap on an empty card opens no list.
    ASSERT_TRUE(tap("//ScrollView/#5"));
    frames(1);
    EXPECT_EQ(find("//listView"), nullptr);
    EXPECT_EQ(rules()->getPlayerCount(), 4);
    Node* assigned = find("//ScrollView/#2");
    EXPECT_EQ(assigned->getDescriptionTexture(), "Res/rpg/varorozer_rpg_role_3.png");
    EXPECT_EQ(ui::lookupNode(assigned, "TextView/Text")->getDescriptionText(), "Guest");

    ASSERT_TRUE(tap("//Button_start"));
    step(0.5);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(rules()->getPlayerCount(), 4);
    // The ids follow the assignment order, not the card numbers. The owner, -100, was placed
    // first; the stored guest, 42, moved up to second when card 1 was emptied.
    EXPECT_EQ(rules()->getPlayerRole(0)->getRoleUserId(), -100);
    EXPECT_EQ(rules()->getPlayerRole(1)->getRoleUserId(), 42);
}

TEST_F(BoxingRoleChoice, OneBoxerIsNoGame)
{
    open();
    assign(0, "Guest");
    EXPECT_FALSE(startEnabled());
    assign(1, "Guest");
    EXPECT_TRUE(startEnabled());
    // Taking a boxer away must disable the start again, so the button has to follow the count in
    // both directions.
    ASSERT_TRUE(tap("//ScrollView/#1"));
    frames(1);
    EXPECT_FALSE(startEnabled());
    // A start that reaches the screen with one boxer (the button in any state) starts nothing.
    choice()->clickBtnCallback(find("//Button_start"), ui::Widget::TouchEventType::ENDED);
    step(0.5);
    EXPECT_NE(choice(), nullptr);
    EXPECT_EQ(screen(), nullptr);
}

// --- the results ------------------------------------------------------------------------------------

TEST_F(BoxingScreens, ResultsRankByBloodLeftAndShowEachBoxersLines)
{
    startGame(4);
    // Equal blood shares a rank and the next rank is skipped: 5, 5, 0, -2 give 1, 1, 3, 4. Blood
    // below zero is kept, so -2 ranks behind 0 and is shown as it is.
    const int blood[] = {5, 5, 0, -2};
    for (int i = 0; i < 4; ++i)
    {
        rules()->getPlayerRole(i)->setRoleBlood(blood[i]);
        rules()->getPlayerRole(i)->addHitCount(i);
    }
    director()->replaceScene(EndBoxingGameScene::createScene());
    frames(2);
    auto* results = running<EndBoxingGameScene>();
    ASSERT_NE(results, nullptr);
    const int ranks[] = {1, 1, 3, 4};
    Node* root = results->getChildByName(layouts::EndBoxingGameScene::kRoot);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(rules()->getPlayerRole(i)->rank, ranks[i]);
        Node* cardNode = ui::lookupNode(root, layouts::EndBoxingGameScene::kPlayer[i]);
        // The picture depends on the rank and not on the position, so both boxers that share rank
        // 1 get it and the others have none.
        EXPECT_EQ(cardNode->getDescriptionTexture(), ranks[i] == 1 ? "Res/endgame/1st.png" : "");
        auto* list =
            ui::findNode<ui::ListView>(root, std::string(layouts::EndBoxingGameScene::kPlayerMsg[i]) + "/ListView");
        ASSERT_EQ(list->getItems().size(), 2u);
        EXPECT_EQ(list->getItems()[0]->getDescriptionText(), "Blood: " + std::to_string(blood[i]));
        EXPECT_EQ(list->getItems()[1]->getDescriptionText(), "Hit Count: " + std::to_string(i));
        EXPECT_EQ(ui::lookupNode(root, std::string(layouts::EndBoxingGameScene::kPlayerMsg[i]) + "/Text")
                      ->getDescriptionText(),
                  "P" + std::to_string(i));
    }
    EXPECT_EQ(host::Host::instance().lights()[0].describe(), "white");
}

TEST_F(BoxingScreens, TheBoardsChangeButtonOnTheResultsPlaysAgainOnce)
{
    startGame(2);
    rules()->getPlayerRole(1)->setRoleBlood(0);
    director()->replaceScene(EndBoxingGameScene::createScene());
    frames(2);
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    // The second press comes before any time has passed, while the new game is still on its way,
    // and must not start another one.
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    step(0.6);
    ASSERT_NE(screen(), nullptr);
    // Playing again keeps the two players but gives back full blood: P1 had 0 and is at 12.
    EXPECT_EQ(rules()->getPlayerRole(1)->getRoleBlood(), 12);
    EXPECT_EQ(rules()->getPlayerCount(), 2);
}

TEST_F(BoxingScreens, HomeFromTheResultsReplacesTheWholeStackAndDiscardsTheGame)
{
    director()->replaceScene(MainScene::createScene());
    frames(2);
    director()->pushScene(SelectBoxingPlayerScene::createScene());
    frames(2);
    rules()->addRule(BOXING_ROLE_1, -101, "Guest");
    rules()->addRule(BOXING_ROLE_2, -101, "Guest");
    rules()->init();
    director()->replaceScene(EndBoxingGameScene::createScene());
    frames(2);
    // replaceScene swaps just the top of the stack, so the main scene still lies below the
    // results. Home must leave one scene and not put a second main scene on top.
    EXPECT_EQ(director()->getSceneCount(), 2u);
    ASSERT_TRUE(tap("//Button_home"));
    step(0.6);
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_NE(running<MainScene>(), nullptr);
    EXPECT_EQ(BoxingGameLogic::getInstance()->getPlayerCount(), 0);
}

// --- the driver -------------------------------------------------------------------------------------

using BoxingDriver = darts_test::WithDriver<BoxingScreens>;

TEST_F(BoxingDriver, OpenPlayersPushesTheRoleChoiceWithAnEmptyRoleList)
{
    // Leaves one player in the rules beforehand, so that the count of 0 below proves that the
    // command emptied the list.
    rules()->addRule(BOXING_ROLE_1, -101, "Guest");
    ASSERT_EQ(run("open-players BOXING").status, driver::Result::Status::Ok);
    step(0.5);
    EXPECT_NE(running<SelectBoxingPlayerScene>(), nullptr);
    EXPECT_EQ(rules()->getPlayerCount(), 0);
}

TEST_F(BoxingDriver, StartPutsThePlayersOnBoxersInOrderAndOpensTheGame)
{
    ASSERT_TRUE(SqlUtil::insertGuest(42, "Mira", "", "en", 0, 0, 0, 0));
    ASSERT_EQ(run("start BOXING Guest:5 Karumpel Mira Guest").status, driver::Result::Status::Ok);
    step(0.5);
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(rules()->getPlayerCount(), 4);
    // A player without a number gets the boxer of its place in the line, counted from 0: the
    // second gets 1, the third 2 and the fourth 3. Guest:5 names its boxer, so boxer 0 stays free.
    const int types[] = {5, 1, 2, 3};
    const int ids[] = {-101, -100, 42, -101};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(rules()->getPlayerRole(i)->getRoleType(), types[i]);
        EXPECT_EQ(rules()->getPlayerRole(i)->getRoleUserId(), ids[i]);
    }
    EXPECT_EQ(rules()->getPlayerRole(0)->getRoleBlood(), 12);

    struct Case
    {
        const char* line;
        const char* reason;
    };
    // In the third line the second Guest falls to boxer 1 by its place, which Guest:1 has already
    // taken. In the last line the two boxers differ, but the owner may hold only one, unlike
    // Guest.
    const Case refused[] = {
        {"start BOXING Guest", "2 to 4 players"},
        {"start BOXING Guest Guest Guest Guest Guest", "2 to 4 players"},
        {"start BOXING Guest:1 Guest", "taken twice"},
        {"start BOXING Guest:7 Guest", "0 to 5"},
        {"start BOXING Nobody Guest", "no player 'Nobody'"},
        {"start BOXING Karumpel Karumpel", "one boxer only"},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.line);
        const driver::Result result = run(c.line);
        EXPECT_EQ(result.status, driver::Result::Status::Error);
        // Looks for the reason as a part of the message, so the wording around it may change
        // without breaking the test.
        EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
    }
}

} // namespace
