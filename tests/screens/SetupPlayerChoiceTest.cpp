// The player choice: the candidates it offers, filling, replacing and emptying slots, the start buttons by
// mode, the first-throw exchange, the option layer and the starts of games and matches.
#include "SetupTestFixture.h"
#include "core/Context.h"
#include "games/count_up/CountUpGameScene.h"
#include "games/cricket/CricketGameScene.h"
#include "games/party/BeyondTopScene.h"
#include "games/zero_one/GameOneScene.h"
#include "players/MyPageScene.h"
#include "setup/MatchModeGameScene.h"
#include "setup/MatchModeLayer.h"
#include "setup/SelectGameScene.h"
#include "setup/SelectPlayerScene.h"
#include "setup/SingleModeLayer.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/TextField.h"

#include <string>
#include <vector>

using namespace engine;
using setup_test::kOwner;
using setup_test::kStoredGuest;

namespace
{

// Plays through the player choice from an empty screen to a running game. open() puts the choice
// over the game-type menu and stores it in `choice`; choose() fills or empties a slot through the
// candidate list, and the start buttons lead to a game at once or through a side layer. Two lists
// are compared throughout: chosen() reads what the screen holds, listNames() what is handed to the
// game. The game logic objects are singletons that outlive a screen, so a test can read them after
// the start.
class PlayerChoice : public setup_test::SetupScreenTest
{
protected:
    // The player choice pushed over the game-type menu, as the menu does.
    void open(const std::string& mode)
    {
        // The menu runs alone first, so the stack has a known depth: one scene below the choice,
        // two in all.
        runAlone(SelectGameScene::createScene());
        director()->pushScene(SelectPlayerScene::createScene(mode));
        settle();
        choice = running<SelectPlayerScene>();
        ASSERT_NE(choice, nullptr);
        sounds();
    }
    ui::ListView* list() { return dynamic_cast<ui::ListView*>(find("//listView")); }
    // Taps the slot and then the candidate of that name, scrolling the list to it as a finger would.
    testing::AssertionResult choose(int slot, const std::string& name)
    {
        // Slots count from 0 in the tests while the buttons count from 1: slot 0 is Button_p1.
        auto result = tap("//Button_p" + std::to_string(slot + 1));
        if (!result)
            return result;
        // Gives the list a moment to appear before it is read.
        step(0.05);
        ui::ListView* view = list();
        // The hidden list stays in the tree, so finding it is not enough; a slot that does not
        // open leaves it invisible.
        if (!view || !view->isVisible())
            return testing::AssertionFailure() << "the candidate list is not shown";
        for (ssize_t i = 0; i < static_cast<ssize_t>(view->getItems().size()); ++i)
        {
            // Each row carries its candidate's name as node name, "cancel" included, so
            // choose(slot, "cancel") works too. With equal names the first row is taken.
            if (view->getItem(i)->getName() != name)
                continue;
            // Brings the row to the middle of the view, since a tap on a row scrolled out of sight
            // would miss it.
            view->jumpToItem(i, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
            return tap(view->getItem(i));
        }
        return testing::AssertionFailure() << name << " is not offered";
    }
    // The names the list offers for a slot (the list is closed again with cancel).
    std::vector<std::string> offered(int slot)
    {
        // The list is still open on return: a test that goes on with the same screen taps one of
        // its rows, such as row 0 for cancel.
        EXPECT_TRUE(tap("//Button_p" + std::to_string(slot + 1)));
        step(0.05);
        std::vector<std::string> names;
        for (ui::Widget* item : list()->getItems())
            names.push_back(item->getName());
        return names;
    }
    std::vector<std::string> chosen() const
    {
        std::vector<std::string> names;
        // These are the names as chosen, without the numbers that anonymous guests get for the
        // game.
        for (const Player& p : choice->getSelectList())
            names.push_back(p.name);
        return names;
    }
    std::vector<std::string> slotTexts()
    {
        std::vector<std::string> texts;
        // Covers all four slots, so an empty one shows up as an empty text and the result has a
        // fixed length.
        for (int i = 1; i <= 4; ++i)
            texts.push_back(textAt("//Button_p" + std::to_string(i) + "/Text"));
        return texts;
    }
    bool enabled(const std::string& path)
    {
        auto* button = dynamic_cast<ui::Button*>(find(path));
        // A path that leads to no button also gives false, so a false result does not prove that
        // the button exists.
        return button && button->isEnabled();
    }
    static std::vector<std::string> listNames()
    {
        std::vector<std::string> names;
        // The list the games take their players from; it is filled by the start, not by the single
        // choices.
        for (const Player& p : Context::mPlayerList)
            names.push_back(p.name);
        return names;
    }

    SelectPlayerScene* choice = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(PlayerChoice, StartButtonsFollowTheNumberOfPlayersAndTheMode)
{
    // {mode, players chosen, start on, first throw on}
    const struct
    {
        const char* mode;
        int players;
        bool single;
        bool first;
    } cases[] = {
        {"301", 0, false, false},        {"301", 1, true, false},        {"301", 2, true, true},
        {"301", 3, true, false},         {"301", 4, true, false},        {"CUT THROAT", 1, false, false},
        {"CUT THROAT", 2, false, false}, {"CUT THROAT", 3, true, false}, {"BEYOND TOP", 1, false, false},
        {"BEYOND TOP", 2, true, true},   {"BEYOND TOP", 4, true, false}, {"MATCH MODE", 1, false, false},
        {"MATCH MODE", 2, false, true},  {"COUNT UP", 1, true, false},   {"STANDARD CRICKET", 2, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.mode) + " with " + std::to_string(c.players));
        open(c.mode);
        // "Guest" may be chosen repeatedly but a named player just once, so the pool holds four
        // picks that are valid in order. A match does not offer "Guest".
        const Names pool = std::string(c.mode) == "MATCH MODE" ? Names{kOwner, kStoredGuest}
                                                               : Names{"Guest", "Guest", kOwner, kStoredGuest};
        // Filled from the first slot on, because a later slot opens when the ones before it are
        // taken.
        for (int i = 0; i < c.players; ++i)
            ASSERT_TRUE(choose(i, pool[static_cast<size_t>(i)]));
        // Without a choice nothing has updated the buttons yet, so the state for zero players is
        // asked for directly.
        if (c.players == 0)
            choice->refreshButton();
        EXPECT_EQ(enabled("//Button_single"), c.single);
        EXPECT_EQ(enabled("//Button_match"), c.first);
    }
}

TEST_F(PlayerChoice, TheLayoutStartsWithOnlyTheFirstSlotOpen)
{
    open("501");
    // No choice and no refreshButton() come before these checks: they see the buttons as the
    // layout file sets them.
    EXPECT_TRUE(enabled("//Button_p1"));
    EXPECT_FALSE(enabled("//Button_p2"));
    EXPECT_FALSE(enabled("//Button_single"));
    EXPECT_FALSE(enabled("//Button_match"));
}

TEST_F(PlayerChoice, TheListOffersGuestAlwaysEachStoredGuestOnceAndTheOwnerOnce)
{
    open("501");
    EXPECT_EQ(offered(0), (Names{"cancel", "Guest", kOwner, kStoredGuest}));
    // Row 0 is cancel; on an empty slot it just closes the list that offered() left open.
    ASSERT_TRUE(tap(list()->getItem(0)));
    ASSERT_TRUE(choose(0, kOwner));
    ASSERT_TRUE(choose(1, kStoredGuest));
    // Both named players are taken, while "Guest" stays on offer however often it is used.
    EXPECT_EQ(offered(2), (Names{"cancel", "Guest"}));
    EXPECT_EQ(sounds().back(), "audio/btn.mp3");
}

TEST_F(PlayerChoice, AMatchOffersNoAnonymousGuestAndOnlyTwoSlots)
{
    open("MATCH MODE");
    EXPECT_EQ(offered(0), (Names{"cancel", kOwner, kStoredGuest}));
    // Row 1 is the owner here, because a match list has no "Guest" between cancel and the named
    // players.
    ASSERT_TRUE(tap(list()->getItem(1)));
    ASSERT_TRUE(choose(1, kStoredGuest));
    // The third slot opens with the size of the list, but a match binds only the first two.
    EXPECT_TRUE(tap("//Button_p3"));
    step(0.05);
    EXPECT_FALSE(list()->isVisible());
}

// The owner's slot follows the owner when a cancel moves the players up: the owner was offered again, so
// that one person could play twice and have the game counted twice.
TEST_F(PlayerChoice, TheOwnerCannotBeChosenTwiceAfterTheSlotsMoveUp)
{
    open("501");
    ASSERT_TRUE(choose(0, "Guest"));
    ASSERT_TRUE(choose(1, kOwner));
    ASSERT_TRUE(choose(0, "cancel"));
    EXPECT_EQ(chosen(), (Names{kOwner}));
    // Slot 1 is where the owner sat before the move. If the owner were still tied to it, this
    // choice would count as replacing the owner and offer that person again.
    ASSERT_TRUE(choose(1, "Guest"));
    EXPECT_EQ(offered(2), (Names{"cancel", "Guest", kStoredGuest}));
}

TEST_F(PlayerChoice, ChoicesFillReplaceAndEmptySlots)
{
    open("501");
    ASSERT_TRUE(choose(0, "Guest"));
    ASSERT_TRUE(choose(1, kStoredGuest));
    ASSERT_TRUE(choose(2, kOwner));
    EXPECT_EQ(slotTexts(), (Names{"Guest", kStoredGuest, kOwner, ""}));
    // Three slots are filled, so the fourth is the next free one and opens.
    EXPECT_TRUE(enabled("//Button_p4"));

    // A choice for a filled slot replaces its player; the replaced stored guest is offered again.
    ASSERT_TRUE(choose(1, "Guest"));
    EXPECT_EQ(chosen(), (Names{"Guest", "Guest", kOwner}));
    EXPECT_EQ(offered(3), (Names{"cancel", "Guest", kStoredGuest}));
    ASSERT_TRUE(tap(list()->getItem(0)));

    // Cancel on a filled slot empties it and moves the players behind it up.
    ASSERT_TRUE(choose(0, "cancel"));
    EXPECT_EQ(chosen(), (Names{"Guest", kOwner}));
    EXPECT_EQ(slotTexts(), (Names{"Guest", kOwner, "", ""}));
    // With two players left the third slot is the next free one, and the fourth closes again.
    EXPECT_FALSE(enabled("//Button_p4"));
    // Cancel on the next free slot removes nothing.
    ASSERT_TRUE(choose(2, "cancel"));
    EXPECT_EQ(chosen(), (Names{"Guest", kOwner}));
    EXPECT_FALSE(list()->isVisible());
}

TEST_F(PlayerChoice, SeveralAnonymousGuestsAreNumberedInTheGameButNotInTheSlots)
{
    open("COUNT UP");
    ASSERT_TRUE(choose(0, "Guest"));
    ASSERT_TRUE(choose(1, kOwner));
    ASSERT_TRUE(choose(2, "Guest"));
    ASSERT_TRUE(tap("//Button_single"));
    // Numbers follow the order of the anonymous guests, not the slots: the guest in the third slot
    // becomes Guest2.
    EXPECT_EQ(listNames(), (Names{"Guest1", kOwner, "Guest2"}));
    // The screen's own list keeps the plain names, so numbering does not pile up if the players
    // are started again.
    EXPECT_EQ(chosen(), (Names{"Guest", kOwner, "Guest"}));
    settle();
    EXPECT_NE(running<CountUpGameScene>(), nullptr);
    EXPECT_EQ(CountUpGameLogic::getInstance()->getPlayerCount(), 3);
    EXPECT_EQ(CountUpGameLogic::getInstance()->getCountUpType(), COUNT_UP);
}

TEST_F(PlayerChoice, TheFirstThrowLayerPutsTheChosenCardFirst)
{
    open("CRICKET COUNT UP");
    ASSERT_TRUE(choose(0, kOwner));
    ASSERT_TRUE(choose(1, kStoredGuest));
    ASSERT_TRUE(tap("//Button_match"));
    // Long enough for the layer to slide in; its x position of 0 below shows that it has arrived.
    step(0.6);
    EXPECT_EQ(choice->getOpenLayer(), SelectPlayerScene::OPEN_FIRST_THROW);
    auto* layer = dynamic_cast<MatchModeLayer*>(find("Scene/MatchModeLayer"));
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f);
    // Before the toss the cards stand in slot order.
    EXPECT_EQ(textAt("Scene/MatchModeLayer/MatchModeLayer/Player0/Text"), kOwner);

    ASSERT_TRUE(tap("//Button_cork"));
    // The toss runs for a while, and the card is tapped after it.
    step(2.5);
    ASSERT_TRUE(tap("//Player1"));
    EXPECT_EQ(layer->getFirstPlayer(), 1);
    ASSERT_TRUE(tap("//Button_start"));
    // Choosing card 1 swaps both lists: the screen's selection and the one given to the game.
    EXPECT_EQ(chosen(), (Names{kStoredGuest, kOwner}));
    EXPECT_EQ(listNames(), (Names{kStoredGuest, kOwner}));
    settle();
    EXPECT_NE(running<CountUpGameScene>(), nullptr);
}

TEST_F(PlayerChoice, EveryModeStartsItsGame)
{
    const struct
    {
        const char* mode;
        const char* screen;
        // Whether the game comes in with a transition: cricket appears at once, the others fade.
        bool fade;
    } cases[] = {
        {"STANDARD CRICKET", "CricketGameScene", false}, {"COUNT UP", "CountUpGameScene", true},
        {"CRICKET COUNT UP", "CountUpGameScene", true},  {"HALF IT", "CountUpGameScene", true},
        {"BEYOND TOP", "BeyondTopScene", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        open(c.mode);
        ASSERT_TRUE(choose(0, kOwner));
        ASSERT_TRUE(choose(1, "Guest"));
        // Drops the sounds of the choices, so the start sound is expected alone.
        sounds();
        ASSERT_TRUE(tap("//Button_single"));
        EXPECT_EQ(sounds(), Names{"audio/game_start.mp3"});
        // A single frame is enough to begin a transition and too short to finish it, so a fade can
        // be told from a direct change here.
        frames(1);
        EXPECT_EQ(director()->getTransition() != nullptr, c.fade);
        settle();
        Scene* running = director()->getRunningScene();
        ASSERT_FALSE(running->getChildren().empty());
        EXPECT_EQ(running->getChildren().front()->getTypeName(), c.screen);
        // The game replaces only the player choice: the game-type menu stays beneath.
        EXPECT_EQ(director()->getSceneCount(), 2u);
    }
    // The count-up logic still holds the HALF IT game: BEYOND TOP ran after it but keeps its state
    // in a logic object of its own.
    EXPECT_EQ(CountUpGameLogic::getInstance()->getCountUpType(), HALF_IT);
    EXPECT_EQ(CountUpGameLogic::getInstance()->getTotalRound(), 9);
    EXPECT_EQ(CountUpGameLogic::getInstance()->getStandarScore(), 40);
    BeyondTopGameLogic* beyondTop = BeyondTopGameLogic::getInstance();
    Names roles;
    for (int i = 0; i < beyondTop->getPlayerCount(); ++i)
        roles.push_back(beyondTop->getPlayerRole(i).getRoleName());
    // A single anonymous guest is numbered too, so "Guest" enters the game as Guest1.
    EXPECT_EQ(roles, (Names{kOwner, "Guest1"}));
}

TEST_F(PlayerChoice, CutThroatStartsWithThreePlayers)
{
    open("CUT THROAT");
    // The same anonymous guest can fill all three slots, so no stored players are needed.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(choose(i, "Guest"));
    ASSERT_TRUE(tap("//Button_single"));
    settle();
    EXPECT_NE(running<CricketGameScene>(), nullptr);
    EXPECT_EQ(CricketGameLogic::getInstance()->getGameType(), CRICKET_CUT_THROAT);
    EXPECT_EQ(CricketGameLogic::getInstance()->getPlayerCount(), 3);
    EXPECT_FALSE(CricketGameLogic::getInstance()->IsMatch());
}

TEST_F(PlayerChoice, AnO1GameGoesThroughTheOptionLayerWhoseButtonsCycleAndWrap)
{
    open("301");
    ASSERT_TRUE(choose(0, kOwner));
    ASSERT_TRUE(choose(1, "Guest"));
    sounds();
    ASSERT_TRUE(tap("//Button_single"));
    // This sound belongs to opening the option layer; the start sound follows with OK.
    EXPECT_EQ(sounds(), Names{"audio/selectmodedemo.mp3"});
    step(0.6);
    auto* options = dynamic_cast<SingleModeLayer*>(find("Scene/SingleModeLayer"));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->getModeName(), "301");
    EXPECT_FLOAT_EQ(options->getPositionX(), 0.0f);
    EXPECT_EQ(textAt("//Player0/Text"), kOwner);
    // The guest already has its number here, so the list for the game is made before the options
    // are asked.
    EXPECT_EQ(textAt("//Player1/Text"), "Guest1");
    // Two players were chosen, so the controls of a third are off.
    EXPECT_FALSE(enabled("//Button_p3_in"));

    const struct
    {
        const char* button;
        // The title expected after each tap, not the one shown at first. The bull button goes from
        // 50/50 to 25/50, No Bull and back to 50/50, so the fourth tap shows 25/50 again and the
        // fifth No Bull.
        Names titles;
    } cycles[] = {
        {"//Button_p1_in", {"Double In", "Open", "Double In"}},
        {"//Button_p1_out", {"Double Out", "Master Out", "Open", "Double Out"}},
        {"//Button_p2_bull", {"25/50", "No Bull", "50/50", "25/50", "No Bull"}},
        {"//Button_p2_out", {"Double Out", "Master Out"}},
    };
    for (const auto& c : cycles)
    {
        for (const std::string& title : c.titles)
        {
            ASSERT_TRUE(tap(c.button));
            EXPECT_EQ(textAt(c.button), title) << c.button;
        }
    }
    sounds();
    ASSERT_TRUE(tap("//Button_ok"));
    EXPECT_EQ(sounds(), Names{"audio/game_start.mp3"});
    // Each button's last tap decides: player 0 ends with Double In and Double Out, player 1 with
    // Master Out and No Bull. Options left untouched keep their start values, 50/50 for player 0
    // and an open start (0) for player 1.
    const Player& first = Context::mPlayerList[0];
    const Player& second = Context::mPlayerList[1];
    EXPECT_EQ(first.inOption, 1);
    EXPECT_EQ(first.outOption, MyUtility::DOUBLE_OUT);
    EXPECT_EQ(first.bullEye, MyUtility::BULL_50_50);
    EXPECT_EQ(second.inOption, 0);
    EXPECT_EQ(second.outOption, MyUtility::MASTER_OUT);
    EXPECT_EQ(second.bullEye, MyUtility::NO_BULL);
    EXPECT_EQ(GameOneLogic::getInstance()->getStandarScore(), 301);
    EXPECT_EQ(GameOneLogic::getInstance()->getPlayerCount(), 2);
    EXPECT_FALSE(GameOneLogic::getInstance()->IsMatch());
    settle();
    EXPECT_NE(running<GameOneScene>(), nullptr);
}

TEST_F(PlayerChoice, BackSlidesASideLayerOutAndASecondBackPops)
{
    open("501");
    ASSERT_TRUE(choose(0, kOwner));
    ASSERT_TRUE(tap("//Button_single"));
    step(0.6);
    sounds();
    ASSERT_TRUE(tap("Scene/Button_back"));
    EXPECT_EQ(sounds(), Names{"audio/back_listdemo.mp3"});
    step(0.6);
    EXPECT_EQ(choice->getOpenLayer(), SelectPlayerScene::OPEN_NONE);
    // The layer is not removed but parked one screen width to the right, and the view with the
    // slots returns to the middle.
    EXPECT_FLOAT_EQ(find("Scene/SingleModeLayer")->getPositionX(), director()->getVisibleSize().width);
    EXPECT_FLOAT_EQ(find("Scene/View_SelectPlayer")->getPositionX(), director()->getVisibleSize().width / 2);
    EXPECT_EQ(director()->getSceneCount(), 2u);

    // With no side layer open, the same button leaves the screen.
    ASSERT_TRUE(tap("Scene/Button_back"));
    settle();
    EXPECT_NE(running<SelectGameScene>(), nullptr);
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

// Adds the way into a match: three rounds with a mode each, two stored players and the toss. The
// modes are written straight into the match logic, which leaves out the match screen.
class MatchStart : public PlayerChoice
{
protected:
    void openMatch(const char* g1, const char* g2, const char* g3)
    {
        open("MATCH MODE");
        // Modes are set before any player is chosen, so the start finds all three rounds
        // described.
        const char* modes[] = {g1, g2, g3};
        for (int i = 0; i < 3; ++i)
            MatchGameLogic::getInstance()->getGameRound(i)->setGameMode(modes[i]);
        tossAndStart();
    }
    // The owner and the stored guest, the toss, the owner's card first, and start.
    void tossAndStart()
    {
        ASSERT_TRUE(choose(0, kOwner));
        ASSERT_TRUE(choose(1, kStoredGuest));
        ASSERT_TRUE(tap("//Button_match"));
        step(0.6);
        ASSERT_TRUE(tap("//Button_cork"));
        step(2.5);
        ASSERT_TRUE(tap("//Player0"));
        // Emptied just before Start, so a test sees the sounds of that tap alone.
        sounds();
        ASSERT_TRUE(tap("//Button_start"));
    }
};

TEST_F(MatchStart, AMatchOfCricketGamesStartsCricketAtOnce)
{
    openMatch("STANDARD CRICKET", "STANDARD CRICKET", "STANDARD CRICKET");
    // Both sounds come from one tap: cricket has no options to ask for, so the layer's sound is
    // followed by the start at once.
    EXPECT_EQ(sounds(), (Names{"audio/selectmodedemo.mp3", "audio/game_start.mp3"}));
    settle();
    EXPECT_NE(running<CricketGameScene>(), nullptr);
    EXPECT_TRUE(CricketGameLogic::getInstance()->IsMatch());
    EXPECT_EQ(CricketGameLogic::getInstance()->getGameType(), CRICKET_STANDARD);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(MatchGameLogic::getInstance()->getGameRound(i)->getPlayerList().size(), 2u);
}

TEST_F(MatchStart, AMatchWithA501GameAsksForTheOptionsAndStartsGameOneAsAMatchGame)
{
    // The 501 game is second on purpose: any round of that kind is enough to ask for the options,
    // though cricket opens the match.
    openMatch("STANDARD CRICKET", "501", "STANDARD CRICKET");
    step(0.6);
    ASSERT_NE(find("Scene/SingleModeLayer"), nullptr);
    // One tap takes the second player from the open finish to Double Out, a change that can be
    // recognised in the rounds below.
    ASSERT_TRUE(tap("//Button_p2_out"));
    ASSERT_TRUE(tap("//Button_ok"));
    // Every game of the match gets the players with their options.
    for (int i = 0; i < 3; ++i)
    {
        const std::vector<Player> players = MatchGameLogic::getInstance()->getGameRound(i)->getPlayerList();
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[0].name, kOwner);
        EXPECT_EQ(players[1].outOption, MyUtility::DOUBLE_OUT);
    }
    settle();
    // The first round decides which game screen opens, and that one is cricket.
    EXPECT_NE(running<CricketGameScene>(), nullptr);
    EXPECT_TRUE(CricketGameLogic::getInstance()->IsMatch());
}

// A match takes stored players only: with the owner alone a new user could fill one slot. A guest made on
// the my page is offered to the match and plays it.
TEST_F(MatchStart, AGuestMadeOnTheMyPagePlaysAMatch)
{
    // Leaves the owner as the one stored player, so a match cannot be filled until another is
    // made.
    SqlUtil::deleteGuest(kStoredGuest);
    open("MATCH MODE");
    EXPECT_EQ(offered(0), (Names{"cancel", kOwner}));

    runAlone(MyPageScene::createScene());
    ASSERT_TRUE(tap("//Button_OtherInfo"));
    step(0.55);
    ASSERT_TRUE(tap("//Button_addNew"));
    step(0.6);
    auto* name = dynamic_cast<ui::TextField*>(find("//DailogCreatGuestPlayerLayer/Layer/dailog/editText"));
    ASSERT_NE(name, nullptr);
    // The name is put into the field directly, without a keyboard.
    name->setString("Zed");
    ASSERT_TRUE(tap("//DailogCreatGuestPlayerLayer/Layer/dailog/Button_ok"));

    // A new player choice is opened, because the earlier one offered its candidates before this
    // guest existed.
    open("MATCH MODE");
    for (int i = 0; i < 3; ++i)
        MatchGameLogic::getInstance()->getGameRound(i)->setGameMode("501");
    ASSERT_TRUE(choose(0, kOwner));
    ASSERT_TRUE(choose(1, "Zed"));
    ASSERT_TRUE(tap("//Button_match"));
    step(0.6);
    ASSERT_TRUE(tap("//Button_cork"));
    step(2.5);
    ASSERT_TRUE(tap("//Player0"));
    ASSERT_TRUE(tap("//Button_start"));
    step(0.6);
    // OK without touching a button accepts the options as they stand.
    ASSERT_TRUE(tap("//Button_ok"));
    settle();
    EXPECT_NE(running<GameOneScene>(), nullptr);
    EXPECT_TRUE(GameOneLogic::getInstance()->IsMatch());
    // The new guest must be in every round, not just in the first one that starts.
    for (int i = 0; i < 3; ++i)
    {
        const std::vector<Player> players = MatchGameLogic::getInstance()->getGameRound(i)->getPlayerList();
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[1].name, "Zed");
    }
}

TEST_F(MatchStart, AMatchWhoseFirstGameIs501StartsTheO1Game)
{
    openMatch("501", "STANDARD CRICKET", "501");
    step(0.6);
    ASSERT_TRUE(tap("//Button_ok"));
    // The starting score comes from the first round's mode.
    EXPECT_EQ(GameOneLogic::getInstance()->getStandarScore(), 501);
    EXPECT_TRUE(GameOneLogic::getInstance()->IsMatch());
    settle();
    EXPECT_NE(running<GameOneScene>(), nullptr);
}

// The way a new player goes: the match screen left as it opens, OK, two players, the toss, start. Untouched
// toggles once gave games without a mode and a screen with nothing to play; the default choice starts game 1.
TEST_F(MatchStart, AnUntouchedMatchScreenLeadsToItsFirstGame)
{
    runAlone(SelectGameScene::createScene());
    director()->pushScene(MatchModeGameScene::createScene());
    settle();
    ASSERT_TRUE(tap("Scene/Button_ok"));
    settle();
    // This path does not go through open(), so the fixture's pointer is set here.
    choice = running<SelectPlayerScene>();
    ASSERT_NE(choice, nullptr);
    tossAndStart();
    // The option layer has to slide in before its OK button can be tapped.
    step(0.6);
    ASSERT_TRUE(tap("//Button_ok")); // the per-player options of the 501 games
    settle();
    EXPECT_NE(running<GameOneScene>(), nullptr);
    EXPECT_TRUE(GameOneLogic::getInstance()->IsMatch());
}

TEST_F(MatchStart, AMatchWithoutA501GameAndAGameWithoutAModeStartsNothing)
{
    openMatch("STANDARD CRICKET", "", "STANDARD CRICKET");
    // Just the sound of the tap: the start sound is missing because no game begins.
    EXPECT_EQ(sounds(), Names{"audio/selectmodedemo.mp3"});
    settle();
    // The same choice is still running, so the players chosen are not lost.
    EXPECT_EQ(running<SelectPlayerScene>(), choice);
    // No round is a 501 game, so there is nothing to ask options for either.
    EXPECT_FALSE(exists("Scene/SingleModeLayer"));
}

} // namespace
