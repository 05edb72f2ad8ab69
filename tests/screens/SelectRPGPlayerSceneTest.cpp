// The RPG hero choice and its level dialog: the candidates and their filtering, the cards and the name
// list, the throwing order, the start button's state, start and back, the back button's effect, the
// level dialog's mark of the level in force; and the driver's ways into the RPG.
#include "games/party/SelectRPGPlayerScene.h"

#include "board/HostNatives.h"
#include "commands/GameDriverCommands.h"
#include "commands/SetupDriverCommands.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "games/party/DailogLevelLayer.h"
#include "games/party/RPGGameLogic.h"
#include "games/party/RPGGameScene.h"
#include "host/Host.h"
#include "layouts/DailogLevelLayerLayout.h"
#include "layouts/SelectRGBPlayerSceneLayout.h"
#include "support/DatabaseScreenTest.h"
#include "support/DriverFixture.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::SelectRGBPlayerScene;
namespace D = layouts::DailogLevelLayer;

namespace
{

// Drives the hero choice through its own widgets and checks the result in the shared rules object.
// The helpers look nodes up anew on each call, because lists and dialogs come and go. `assign`
// fills a card, `heroes` reads back what the rules stored, and `startEnabled` shows whether a game
// may begin. Screen tests call `open` first; the driver tests reuse the same helpers but enter by
// text commands. Since the rules outlive a screen, they are emptied before and after each test.
class HeroChoice : public darts_test::DatabaseScreenTest
{
protected:
    // The base set-up has to come first. The button animation is loaded here because the back
    // button's effect is fetched from the animation cache by name.
    void SetUp() override
    {
        DatabaseScreenTest::SetUp();
        MyResources::loadBtnAnimation();
        RPGGameLogic::removeAllData();
    }
    // Mirrors the set-up: the rules are emptied while the base fixture is still up, so no hero or
    // level reaches the next test.
    void TearDown() override
    {
        RPGGameLogic::removeAllData();
        DatabaseScreenTest::TearDown();
    }

    // Pushed over the running scene, as the game-type menu pushes it.
    void open()
    {
        // Pushing keeps the scene below on the stack, which the back test relies on when it
        // expects that same scene again.
        director()->pushScene(SelectRPGPlayerScene::createScene());
        frames(2);
        // The result is dropped on purpose: reading the sounds empties the record, so a later
        // check sees just what the test itself caused.
        sounds();
    }
    static RPGGameLogic* rules() { return RPGGameLogic::getInstance(); }
    SelectRPGPlayerScene* screen() const { return running<SelectRPGPlayerScene>(); }
    Node* part(const std::string& path) const { return layoutPart(screen(), L::kRoot, path); }
    // Finds a card by its tag inside the scroll view. The tag also fixes the hero's role: card 0
    // gives role 7 and card 3 gives role 10.
    ui::Layout* card(int tag) const
    {
        return dynamic_cast<ui::Layout*>(part(std::string(L::kScrollView) + "/#" + std::to_string(tag)));
    }
    // An empty string stands for an unassigned card, whose name plate is hidden, but also for a
    // missing card or plate. Tests therefore tap the card, or otherwise prove it is there, before
    // relying on an empty name.
    std::string cardName(int tag) const
    {
        Node* plate = card(tag) ? card(tag)->getChildByName(L::kTextView) : nullptr;
        if (!plate || !plate->isVisible())
            return "";
        return plate->getChildByName(L::kText)->getDescriptionText();
    }
    // Null means that no list is open, which is how the tests detect that a choice has closed it.
    ui::ListView* list() const
    {
        Node* scroll = part(L::kScrollView);
        return scroll ? dynamic_cast<ui::ListView*>(scroll->getChildByName(L::kListView)) : nullptr;
    }
    std::vector<std::string> listNames() const
    {
        std::vector<std::string> names;
        if (ui::ListView* l = list())
            for (Node* item : l->getItems())
                names.push_back(item->getDescriptionText());
        return names;
    }
    bool startEnabled() const
    {
        auto* start = dynamic_cast<ui::Button*>(part(L::kButtonStart));
        return start && start->isEnabled();
    }
    // Taps the card and picks the name in its list.
    void assign(int tag, const std::string& name)
    {
        ASSERT_TRUE(tap(card(tag)));
        ASSERT_NE(list(), nullptr);
        ASSERT_TRUE(tap("//listView/" + name));
        // Longer than the 0.01 s the list takes to go, so the next tap on a card isn't swallowed
        // by a list still open.
        step(0.05);
        ASSERT_EQ(list(), nullptr);
    }
    // Gives role number and name in the rules' own order, which is the throwing order and not the
    // order of the cards: filling card 2 and then card 0 yields "9 ..." before "7 ...".
    std::vector<std::string> heroes() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < rules()->getPlayerCount(); ++i)
            names.push_back(std::to_string(rules()->getPlayerRole(i)->getRoleType()) + " " +
                            rules()->getPlayerRole(i)->getRoleName());
        return names;
    }
};

using V = std::vector<std::string>;

TEST_F(HeroChoice, OffersTheOwnerTheStoredGuestsWithAnIdAndTheAnonymousGuest)
{
    ASSERT_TRUE(SqlUtil::insertMaster("Olga", ""));
    ASSERT_TRUE(SqlUtil::insertGuest(41, "Nia", "", "en", 0, 0, 0, 0));
    ASSERT_TRUE(SqlUtil::insertGuest("Local", "")); // no user id: not offered
    ASSERT_TRUE(SqlUtil::insertGuest(42, "Max", "", "en", 0, 0, 0, 0));
    open();
    EXPECT_FALSE(startEnabled()) << "a game needs a hero";
    ASSERT_TRUE(tap(card(0)));
    EXPECT_EQ(listNames(), (V{"Olga", "Nia", "Max", "Guest"}));
    EXPECT_TRUE(screen()->isListShown());
    ASSERT_TRUE(tap("//listView/Nia"));
    EXPECT_EQ(cardName(0), "Nia") << "the card is assigned at once";
    EXPECT_EQ(card(0)->getBackGroundImageFile(), "Res/rpg/varorozer_rpg_role_7.png");
    EXPECT_NE(list(), nullptr);
    // Steps past the 0.01 s delay; the check just before it shows that the list is still there
    // right after the tap.
    step(0.02);
    EXPECT_EQ(list(), nullptr) << "the list goes 0.01 s after the choice";
    EXPECT_TRUE(startEnabled());

    // Who is on a card is not offered again; the anonymous guest always is.
    assign(1, "Guest");
    ASSERT_TRUE(tap(card(2)));
    EXPECT_EQ(listNames(), (V{"Olga", "Max", "Guest"}));
    ASSERT_TRUE(tap("//listView/Guest"));
    step(0.05);
    EXPECT_EQ(heroes(), (V{"7 Nia", "8 Guest", "9 Guest"}));
    EXPECT_EQ(rules()->getPlayerRole(0)->getRoleUserId(), 41);
    // The anonymous guest is stored under -101 on whichever card it sits, while the owner gets
    // -100. Stored guests keep their own id, such as 41 for Nia.
    EXPECT_EQ(rules()->getPlayerRole(1)->getRoleUserId(), -101);

    // An emptied card gives its player back to the lists.
    ASSERT_TRUE(tap(card(0)));
    EXPECT_EQ(cardName(0), "");
    EXPECT_EQ(card(0)->getBackGroundImageFile(), "Res/rpg/varorozer_rpg_role_7_mask.png");
    ASSERT_TRUE(tap(card(3)));
    // Nia returns to her old place between Olga and Max rather than to the end, so the list
    // follows the stored order and not the order of release.
    EXPECT_EQ(listNames(), (V{"Olga", "Nia", "Max", "Guest"}));
}

TEST_F(HeroChoice, TheThrowingOrderIsTheOrderOfAssignment)
{
    open();
    assign(2, "Guest");
    assign(0, "Karumpel"); // the owner's name when none is stored
    assign(3, "Guest");
    EXPECT_EQ(heroes(), (V{"9 Guest", "7 Karumpel", "10 Guest"}));
    EXPECT_EQ(rules()->getPlayerRole(1)->getRoleUserId(), -100);
    ASSERT_TRUE(tap(card(0))); // empties the second of three
    EXPECT_EQ(heroes(), (V{"9 Guest", "10 Guest"}));
    // Lets the card's scaling finish, as the exact size is compared next: 0.85 for an empty card,
    // 1.0 for a filled one.
    step(0.25);
    EXPECT_FLOAT_EQ(card(0)->getScale(), 0.85f);
    assign(1, "Karumpel");
    // A new hero goes to the end of the order. The second place, freed by emptying card 0, was
    // already taken by the hero behind it.
    EXPECT_EQ(heroes(), (V{"9 Guest", "10 Guest", "8 Karumpel"}));
    step(0.25);
    EXPECT_FLOAT_EQ(card(1)->getScale(), 1.0f);
}

TEST_F(HeroChoice, WhileAListIsOpenNoCardAnswers)
{
    open();
    ASSERT_TRUE(tap(card(0)));
    ASSERT_NE(list(), nullptr);
    // The tap itself succeeds, so the touch reaches something; what matters is that card 3 neither
    // changes nor opens a list.
    ASSERT_TRUE(tap(card(3)));
    EXPECT_EQ(rules()->getPlayerCount(), 0);
    EXPECT_EQ(cardName(3), "");
    int lists = 0;
    // Counted by hand because `list` returns a single match and would hide a second list.
    for (Node* child : static_cast<ui::ScrollView*>(part(L::kScrollView))->getInnerContainer()->getChildren())
        lists += child->getName() == L::kListView ? 1 : 0;
    EXPECT_EQ(lists, 1);
    ASSERT_TRUE(tap("//listView/Guest"));
    step(0.05);
    // The choice goes to card 0, which opened the list, and not to card 3, which was tapped last.
    EXPECT_EQ(heroes(), (V{"7 Guest"}));
}

TEST_F(HeroChoice, TheStartButtonFollowsTheHeroCount)
{
    open();
    EXPECT_FALSE(startEnabled());
    EXPECT_FALSE(tap(part(L::kButtonStart))) << "a disabled start takes no touch";
    // Calls the handler directly to get round the disabled widget, so the handler's own check for
    // an empty hero list is tested too.
    screen()->clickBtnCallback(part(L::kButtonStart), ui::Widget::TouchEventType::ENDED);
    frames(2);
    EXPECT_NE(screen(), nullptr) << "nor does the start run without a hero";
    EXPECT_EQ(sounds(), V{});
    assign(1, "Guest");
    EXPECT_TRUE(startEnabled());
    ASSERT_TRUE(tap(card(1)));
    EXPECT_FALSE(startEnabled());
    assign(1, "Guest");
    EXPECT_TRUE(startEnabled());
}

TEST_F(HeroChoice, StartOpensTheGameForTheHeroesOnTheCards)
{
    open();
    // The number of scenes under the choice. Replacing the choice gives this plus one again;
    // pushing the game on top would give plus two.
    const size_t below = director()->getSceneStack().size() - 1;
    assign(0, "Guest");
    assign(1, "Guest");
    ASSERT_TRUE(tap(part(L::kButtonStart)));
    EXPECT_EQ(sounds(), V{"audio/game_start.mp3"});
    step(0.5);
    frames(2);
    Scene* running = scene();
    ASSERT_FALSE(running->getChildren().empty());
    EXPECT_NE(dynamic_cast<RPGGameScene*>(running->getChildren().front()), nullptr);
    EXPECT_EQ(director()->getSceneStack().size(), below + 1) << "the start replaces the choice";
    // Starting numbers the anonymous guests in throwing order; on the cards both were plain
    // "Guest".
    EXPECT_EQ(heroes(), (V{"7 Guest1", "8 Guest2"}));
    EXPECT_EQ(rules()->getBossRole().getRoleBlood(), 800);
    EXPECT_FALSE(rules()->IsGameOver());
}

TEST_F(HeroChoice, BackDiscardsTheHeroesAndPopsTheScreen)
{
    Scene* base = scene();
    open();
    assign(0, "Guest");
    // Set to something other than Beginner, as otherwise the reset checked at the end would pass
    // without having happened.
    rules()->setGameLevel(HARD);
    ASSERT_TRUE(tap(part(L::kButtonBack)));
    EXPECT_EQ(sounds(), V{"audio/back_listdemo.mp3"});
    frames(2);
    EXPECT_EQ(scene(), base);
    EXPECT_EQ(rules()->getPlayerCount(), 0);
    EXPECT_EQ(rules()->getGameLevel(), BEGINNER);
}

TEST_F(HeroChoice, TheBackButtonShinesEveryFiveSeconds)
{
    open();
    Node* back = part(L::kButtonBack);
    // Recognises the effect as a sprite child of the button at scale 2; other children aren't
    // counted.
    auto effects = [back]
    {
        int count = 0;
        for (Node* child : back->getChildren())
            count += dynamic_cast<Sprite*>(child) && child->getScale() == 2.0f ? 1 : 0;
        return count;
    };
    step(4.9);
    EXPECT_EQ(effects(), 0);
    step(0.15);
    EXPECT_EQ(effects(), 1);
    // Has to exist before the animation ends, since the end message is looked for in what it
    // captured.
    darts_test::LogCapture log;
    Animation* shine = AnimationCache::getInstance()->getAnimation("btn_option");
    ASSERT_NE(shine, nullptr);
    step(shine->getDuration() + 0.05);
    EXPECT_EQ(effects(), 0);
    EXPECT_TRUE(log.contains("btnOptionAnimationEnd"));
    // Keeps the total independent of the animation's length d: 4.9 + 0.15 + (d + 0.05) + (5.0 - d)
    // = 10.1 s, just past the second start at 10 s. The interval thus runs from start to start,
    // not from the end of the effect.
    step(5.0 - shine->getDuration());
    EXPECT_EQ(effects(), 1);
}

// --- the level dialog -----------------------------------------------------------------------------

TEST_F(HeroChoice, TheLevelDialogMarksTheLevelInForceAndSetsItAtOnce)
{
    rules()->setGameLevel(LEGEND);
    open();
    EXPECT_EQ(rules()->getGameLevel(), BEGINNER) << "every visit starts at Beginner";
    // Searches for the dialog on every call, so no pointer is kept to one that has closed. Null
    // means that no dialog is open.
    auto dialogButton = [this](const char* path) -> ui::Button*
    {
        for (Node* child : screen()->getChildren())
            if (auto* d = dynamic_cast<DailogLevelLayer*>(child))
                return ui::findNode<ui::Button>(d->getChildByName(D::kRoot), path);
        return nullptr;
    };
    ASSERT_TRUE(tap(part(L::kButtonLevel)));
    EXPECT_EQ(sounds(), V{"audio/btn.mp3"});
    step(0.25);
    ASSERT_NE(dialogButton(D::kButtonBeginner), nullptr);
    // The level in force is shown by its button being disabled, so exactly one of the three can't
    // be tapped.
    EXPECT_FALSE(dialogButton(D::kButtonBeginner)->isEnabled());
    EXPECT_TRUE(dialogButton(D::kButtonHard)->isEnabled());
    EXPECT_TRUE(dialogButton(D::kButtonLegend)->isEnabled());
    ASSERT_TRUE(tap(dialogButton(D::kButtonLegend)));
    EXPECT_EQ(rules()->getGameLevel(), LEGEND);
    EXPECT_TRUE(dialogButton(D::kButtonBeginner)->isEnabled());
    EXPECT_TRUE(dialogButton(D::kButtonHard)->isEnabled());
    EXPECT_FALSE(dialogButton(D::kButtonLegend)->isEnabled());
    ASSERT_TRUE(tap(dialogButton(D::kButtonHard)));
    EXPECT_EQ(rules()->getGameLevel(), HARD);
    ASSERT_TRUE(tap(dialogButton(D::kButtonOk)));
    frames(1);
    EXPECT_EQ(dialogButton(D::kButtonOk), nullptr);
    EXPECT_EQ(rules()->getGameLevel(), HARD) << "OK only closes";

    ASSERT_TRUE(tap(part(L::kButtonLevel)));
    step(0.25);
    // A reopened dialog reads the level from the rules: Hard is marked, not the Beginner that a
    // new visit starts with.
    EXPECT_FALSE(dialogButton(D::kButtonHard)->isEnabled());
    EXPECT_TRUE(dialogButton(D::kButtonBeginner)->isEnabled());

    // The level goes into the game the start opens.
    ASSERT_TRUE(tap(dialogButton(D::kButtonOk)));
    frames(1);
    assign(0, "Guest");
    ASSERT_TRUE(tap(part(L::kButtonStart)));
    EXPECT_EQ(rules()->getPlayerRole(0)->getRoleBlood(), 800);
}

// --- the driver ------------------------------------------------------------------------------------

using RPGDriver = darts_test::WithDriver<HeroChoice>;

TEST_F(RPGDriver, OpenPlayersPushesTheHeroChoice)
{
    Scene* base = scene();
    // A leftover hero put in beforehand, so that the count of zero below proves that opening the
    // choice clears the rules.
    rules()->addRule(ROLE_7, -101, "Guest");
    ASSERT_EQ(run("open-players RPG").status, driver::Result::Status::Ok);
    step(0.5);
    frames(1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(rules()->getPlayerCount(), 0);
    ASSERT_TRUE(tap(part(L::kButtonBack)));
    frames(2);
    EXPECT_EQ(scene(), base);
}

TEST_F(RPGDriver, StartTakesTheCandidatesHeroesAndLevel)
{
    ASSERT_TRUE(SqlUtil::insertMaster("Olga", ""));
    ASSERT_TRUE(SqlUtil::insertGuest(41, "Nia", "", "en", 0, 0, 0, 0));
    sounds();
    ASSERT_EQ(run("start RPG:1 Guest Olga:10 Nia Guest").status, driver::Result::Status::Ok);
    // Heroes throw in the order of the command. Olga asks for role 10; the others take the lowest
    // free role in turn, 7, 8 and 9. Only the anonymous guests are numbered, so Nia in between
    // doesn't use up a number.
    EXPECT_EQ(heroes(), (V{"7 Guest1", "10 Olga", "8 Nia", "9 Guest2"}));
    EXPECT_EQ(rules()->getPlayerRole(1)->getRoleUserId(), -100);
    EXPECT_EQ(rules()->getPlayerRole(2)->getRoleUserId(), 41);
    EXPECT_EQ(rules()->getGameLevel(), HARD);
    EXPECT_EQ(rules()->getBossRole().getRoleBlood(), 3200);
    EXPECT_EQ(sounds(), V{"audio/game_start.mp3"});
    step(0.5);
    frames(1);
    Scene* running = scene();
    ASSERT_FALSE(running->getChildren().empty());
    EXPECT_NE(dynamic_cast<RPGGameScene*>(running->getChildren().front()), nullptr);

    // Run while the first game is still up and without a level, so neither Hard nor the four
    // earlier heroes may carry over.
    ASSERT_EQ(run("start RPG Guest").status, driver::Result::Status::Ok);
    EXPECT_EQ(rules()->getGameLevel(), BEGINNER) << "a fresh rules object";
    EXPECT_EQ(heroes(), V{"7 Guest1"});
}

TEST_F(RPGDriver, StartRefusesWhatTheChoiceWouldNotOffer)
{
    ASSERT_TRUE(SqlUtil::insertGuest("Local", ""));
    // Covers, in order: no hero, a level out of range, a level that isn't a number, five heroes
    // for four roles, a guest without an id, an unknown name, the owner twice, roles just outside
    // 7 to 10, one role twice, and an unknown game. No owner is stored, so "Karumpel" is a valid
    // name and only its repetition is refused.
    for (const char* line :
         {"start RPG", "start RPG:3 Guest", "start RPG:x Guest", "start RPG Guest Guest Guest Guest Guest",
          "start RPG Local", "start RPG Nobody", "start RPG Karumpel Karumpel", "start RPG Guest:6",
          "start RPG Guest:11", "start RPG Guest:8 Guest:8", "start RPGX Guest"})
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(run(line).status, driver::Result::Status::Error);
        // A refusal must leave nothing behind, even where the first hero alone would be valid, as
        // in "Guest:8 Guest:8".
        EXPECT_EQ(rules()->getPlayerCount(), 0);
    }
}

} // namespace
