// The BEYOND TOP screen, its control bar and its results: the entry banners and the target, the round
// history, dart texts and effects, the clear or miss overlay, the lives bars, the end and the results with
// their ranking, lines and buttons, and the bar's round entry, help, automatic change and way home.
#include "games/party/BeyondTopScene.h"
#include "SetupTestFixture.h"
#include "commands/GameDriverCommands.h"
#include "core/MyResources.h"
#include "engine/ScreenCapture.h"
#include "engine/UserDefault.h"
#include "games/DailogGameHelpLayer.h"
#include "games/OptionLayer.h"
#include "games/party/BeyondTopGameControllLayer.h"
#include "layouts/AlertDailogLayerLayout.h"
#include "layouts/BeyondTopGameSceneLayout.h"
#include "layouts/option_LayerLayout.h"
#include "results/EndBeyondTopGameScene.h"
#include "shell/MainScene.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::BeyondTopGameScene;
using setup_test::kOwner;
using setup_test::player;

namespace
{

using Names = std::vector<std::string>;

class BeyondTopScreen : public setup_test::SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        MyResources::loadBtnAnimation();
        MyResources::loadBullAnimation();
    }
    void TearDown() override
    {
        // The setting is shared by all tests through the one UserDefault. Left on by the automatic
        // change test, it would pass turns unasked in later ones.
        UserDefault::getInstance()->setBoolForKey("AutoChange", false);
        SetupScreenTest::TearDown();
    }

    // Starts the game as the player choice does and lets the screen enter.
    void startGame(const Names& names = {kOwner, "Guest"})
    {
        std::vector<Player> players;
        for (size_t i = 0; i < names.size(); ++i)
            players.push_back(player(names[i], names[i] == kOwner));
        // The order of players has to be set before init, which builds the roles from it. The old
        // rules object is discarded first so that no points, lives or rounds carry over, and the
        // scene comes last because it shows what the rules hold.
        Context::setPlayerOrder(players);
        BeyondTopGameLogic::removeAllData();
        rules()->init();
        run(BeyondTopScene::createScene());
        // Reading the sounds also empties the list, so a test sees only what is played after the
        // start.
        sounds();
    }
    // Looked up on every call, because removeAllData discards the object and a kept pointer would
    // go stale.
    static BeyondTopGameLogic* rules() { return BeyondTopGameLogic::getInstance(); }
    BeyondTopScene* screen() const { return running<BeyondTopScene>(); }
    BeyondTopGameControllLayer* bar() const { return findBelow<BeyondTopGameControllLayer>(screen()); }
    Node* part(const std::string& path) const { return layoutPart(screen(), L::kRoot, path); }
    std::string text(const std::string& path) const { return textOf(part(path), path); }
    // Reads the words from the banner's second child. A banner that is gone gives a marker such as
    // "<no RoundAnimation>", so a test can check for absence with the same string comparison.
    std::string bannerText(const std::string& name) const
    {
        Node* panel = part(L::kPanel3);
        Node* banner = panel ? panel->getChildByName(name) : nullptr;
        if (!banner || banner->getChildrenCount() < 2)
            return "<no " + name + ">";
        return banner->getChildren()[1]->getDescriptionText();
    }
    Node* overlay() const { return part(BeyondTopScene::kTurnOverlay); }
    // The picture is the overlay's first child; its texture name tells clear from miss.
    std::string overlayPicture() const
    {
        Node* o = overlay();
        if (!o || o->getChildren().empty())
            return "<no overlay>";
        return o->getChildren().front()->getDescriptionTexture();
    }
    // A card without a bar gives -1, which no real percentage equals. Lives are shown as a share
    // of six, so five lives read about 83.3.
    float lives(int card) const
    {
        auto* bar = dynamic_cast<ui::LoadingBar*>(part("Panel_player/Layer_player/#" + std::to_string(card) + "/" +
                                                       BeyondTopScene::kStarView + "/" + BeyondTopScene::kStarBar));
        return bar ? bar->getPercent() : -1.0f;
    }
    // Joins title and score of each row, so a round still being played reads like "R7=" with
    // nothing after the sign.
    std::vector<std::string> history() const
    {
        std::vector<std::string> slots;
        for (int k = 0; k < L::kRowCount; ++k)
            slots.push_back(text(L::kRoundTitleRows[k]) + "=" + text(L::kRoundScoreRows[k]));
        return slots;
    }
    static void darts(const Names& names)
    {
        for (const std::string& name : names)
            dart(name);
    }
    // Takes a list rather than calling sounds() itself, since each such call empties the record.
    // To count two sounds from the same stretch, keep the list and pass it twice.
    static int count(const Names& list, const std::string& item)
    {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }
    // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. The result is
    // null when no menu opened, so callers check it.
    OptionLayer* openMenu()
    {
        EXPECT_TRUE(tap("//btn_option"));
        step(0.2);
        return findBelow<OptionLayer>(bar());
    }
};

// --- entry and the target -------------------------------------------------------------------------

TEST_F(BeyondTopScreen, EntryShowsTheStartBannerThenTheFirstThrowerThenTheTarget)
{
    // Commands left from earlier would satisfy the check below even if the entry sent none.
    host::Host::instance().clearBoardCommands();
    darts_test::LogCapture log;
    startGame();
    EXPECT_TRUE(log.contains("getConnectState false"));
    EXPECT_FALSE(host::Host::instance().boardCommands().empty()) << "the first steady frame";
    EXPECT_EQ(bannerText(L::kRoundAnimation), "Game Start");
    // The target is in the layout from the start but scaled to nothing until both banners are
    // over.
    EXPECT_FLOAT_EQ(part(L::kTargetView)->getScale(), 0.0f);
    EXPECT_EQ(text(L::kRoundTitleText), "Round 1");
    EXPECT_EQ(text(L::kRoundCount), "1/10");
    // A player called plain "Guest" appears with a number.
    EXPECT_EQ(text("Panel_player/Layer_player/#1/Player_name"), "Guest1");
    EXPECT_EQ(text("Panel_player/Layer_player/#0/Player_total_score"), "0");
    EXPECT_FLOAT_EQ(lives(0), 100.0f);
    EXPECT_FLOAT_EQ(lives(1), 100.0f);
    step(1.0);
    EXPECT_EQ(bannerText(L::kRoundAnimation), "<no RoundAnimation>");
    EXPECT_EQ(bannerText(L::kChangePlayerAnimation), std::string(kOwner) + " THROW");
    step(1.0);
    EXPECT_EQ(bannerText(L::kChangePlayerAnimation), "<no ChangePlayerAnimation>");
    // This makes 2.15 seconds since the entry: one for each banner, then the target's growth.
    // Tests that step 2.2 after the start do so to get past all of it.
    step(0.15);
    EXPECT_EQ(text(L::kTargetText), "Target  30");
    EXPECT_FLOAT_EQ(part(L::kTargetView)->getScale(), 1.0f);
}

TEST_F(BeyondTopScreen, TheHistoryShowsTheThrowersLastFiveRounds)
{
    // The window starts at round 1 until five rounds are filled, then slides: in round 7 it shows
    // rounds 3 to 7, and the slot of the current round is still empty.
    struct Case
    {
        int round;
        std::vector<std::string> slots;
    };
    // Player 0 misses round 1 (nothing against 30), then clears every round (nothing against nothing).
    const Case cases[] = {
        {2, {"R1=Miss", "R2=", "R3=", "R4=", "R5="}},
        {5, {"R1=Miss", "R2=Clear", "R3=Clear", "R4=Clear", "R5="}},
        {7, {"R3=Clear", "R4=Clear", "R5=Clear", "R6=Clear", "R7="}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.round);
        startGame();
        // With two players a round takes two changes, so round 7 is reached after twelve, and the
        // loop stops with player 0 about to throw.
        while (rules()->getNowRound() < c.round)
            change();
        EXPECT_EQ(history(), c.slots);
        change(); // player 1's history: nothing but clears
        EXPECT_EQ(text(L::kRoundScoreRows[0]), "Clear");
    }
}

TEST_F(BeyondTopScreen, TheRoundCountReadsOneToTenAndTheHistoryStaysOnTheRoundsPlayed)
{
    startGame();
    EXPECT_EQ(text(L::kRoundCount), "1/10");
    // Eighteen changes are nine full rounds for two players, which leaves player 0 at the start of
    // round 10.
    for (int i = 0; i < 18; ++i)
        change();
    EXPECT_EQ(text(L::kRoundTitleText), "Round 10");
    EXPECT_EQ(text(L::kRoundCount), "10/10");
    change();
    change(); // past the last round: the end
    ASSERT_TRUE(rules()->IsGameOver());
    // The end must not push the count on to a round 11.
    EXPECT_EQ(text(L::kRoundCount), "10/10");
    // Round 10 now has its result too, so for the first time here all five slots are filled.
    EXPECT_EQ(history(), (std::vector<std::string>{"R6=Clear", "R7=Clear", "R8=Clear", "R9=Clear", "R10=Clear"}));
}

// --- darts ----------------------------------------------------------------------------------------

TEST_F(BeyondTopScreen, DartTextsTakeTheirColoursAndTheBigHitsTheirEffects)
{
    // The expected look of one dart: its text, its colour and the scale of the effect it sets off.
    struct Case
    {
        const char* dart;
        const char* text;
        Color4B colour;
        float effectScale; // 0: no effect
    };
    // Only the two bulls and T20 have an effect, the bulls at scale 3 and T20 at 2. T14 shares
    // T20's red but has none, so colour alone does not decide it.
    const Case cases[] = {
        {"DB", "D-B", Color4B(255, 0, 0, 255), 3.0f},   {"SB", "S-B", Color4B(255, 210, 0, 255), 3.0f},
        {"T20", "T-20", Color4B(255, 0, 0, 255), 2.0f}, {"T14", "T-14", Color4B(255, 0, 0, 255), 0.0f},
        {"D16", "D-16", Color4B(0, 255, 0, 255), 0.0f}, {"S20", "S-20", Color4B(255, 255, 255, 255), 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dart);
        startGame();
        step(2.2);
        // A dart goes first so that the case lands in the middle slot, with the third still
        // showing dashes.
        dart("S1");
        dart(c.dart); // the second dart
        auto* second = dynamic_cast<ui::Text*>(part(L::kSecondDart));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->getString(), c.text);
        EXPECT_EQ(second->getTextColor(), c.colour);
        EXPECT_EQ(text(L::kThirdDart), "---");
        // The effect has the same node name for T20 as for the bulls.
        Node* effect = screen()->getChildByName("Bull");
        if (c.effectScale == 0.0f)
        {
            EXPECT_EQ(effect, nullptr);
            continue;
        }
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->getScale(), c.effectScale);
        // The effect has to remove itself; nothing else in the test takes it away.
        step(2.05);
        EXPECT_EQ(screen()->getChildByName("Bull"), nullptr);
    }
}

TEST_F(BeyondTopScreen, TheTurnOverlayShowsClearOrMissUntilTheChange)
{
    startGame();
    step(2.2);
    // 60 + 1 + 1 = 62 beats the first target of 30, and 62 then becomes the target for the next
    // player.
    darts({"T20", "S1", "S1"});
    EXPECT_EQ(overlayPicture(), "Res/beyondtop/BeyountTop_clear.png");
    EXPECT_EQ(count(sounds(), "audio/BeyountTop_claer.mp3"), 1);
    EXPECT_EQ(text(L::kPlayerTotalScore), "62");
    // The card does not add up the darts: the turn's total is 62, but this reads 3.
    EXPECT_EQ(text("Panel_player/Layer_player/#0/Player_total_score"), "3");
    step(0.3);
    EXPECT_FLOAT_EQ(overlay()->getChildren().front()->getScale(), 2.0f);
    change();
    EXPECT_EQ(overlay(), nullptr) << "the change of player removes it";
    EXPECT_EQ(text(L::kPlayerTotalScore), "0");

    // A re-throw takes the overlay away with the turn.
    darts({"S1", "S1", "S1"}); // 3 against 62
    EXPECT_EQ(overlayPicture(), "Res/beyondtop/BeyountTop_failure.png");
    // Calls the menu's re-throw directly, without opening the menu.
    bar()->optionCallback(OptionLayerCallback::RESET_DART);
    EXPECT_EQ(overlay(), nullptr);
    // The missed turn was taken back before the change, so it costs no life and all six remain.
    EXPECT_EQ(rules()->getPlayerRole(1).getRoleBlood(), 6);

    // A turn ended by the change button before three darts: the sound plays and the overlay goes at once.
    dart("S1");
    // Empties the list, so that the failure sound counted below can only come from the change.
    sounds();
    change();
    EXPECT_EQ(count(sounds(), "audio/BeyountTop_failure.mp3"), 1);
    EXPECT_EQ(overlay(), nullptr);
    // One life of six is lost, for a single dart worth 1 against 62.
    EXPECT_NEAR(lives(1), 100.0f * 5 / 6, 0.01) << "the card that loses the focus shows its lives";
    EXPECT_FLOAT_EQ(lives(0), 100.0f);
}

TEST_F(BeyondTopScreen, ABoardErrorShowsOneBoxWhoseOkLetsDartsIn)
{
    startGame();
    // Two errors in a row must still give one box and one sound.
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    frames(1);
    EXPECT_EQ(count(sounds(), "audio/error.mp3"), 1);
    Node* box = screen()->getChildByName("AlertDailog");
    ASSERT_NE(box, nullptr);
    // While the box is open a dart must not count.
    dart("T20");
    EXPECT_EQ(rules()->getNowTotalScore(), 0);
    ASSERT_TRUE(tap(ui::findNode<ui::Button>(box->getChildByName(layouts::AlertDailogLayer::kRoot),
                                             layouts::AlertDailogLayer::kButtonOk)));
    // One frame lets the box close before the next dart is thrown.
    frames(1);
    dart("T20");
    EXPECT_EQ(rules()->getNowTotalScore(), 60);
}

// --- the end --------------------------------------------------------------------------------------

TEST_F(BeyondTopScreen, TheEndPlaysItsAnimationThenOpensTheResults)
{
    startGame();
    // setRoleBlood takes lives away instead of setting them: 6 - 5 leaves player 1 a single life,
    // so the next miss is the last.
    rules()->getPlayerRole(1).setRoleBlood(5);
    darts({"T20", "S1", "S1"}); // 62 against 30
    change();
    change(); // player 1 misses against 62 and is out
    ASSERT_TRUE(rules()->IsGameOver());
    ASSERT_NE(screen()->getChildByName("GameEnd"), nullptr);
    EXPECT_EQ(count(sounds(), "audio/finisheddart.mp3"), 1);
    // The game screen must still be running at 1.9 seconds and the change to the results must have
    // begun by 2.1. settle() then sees the transition through.
    step(1.9);
    EXPECT_NE(screen(), nullptr);
    step(0.2);
    settle();
    EXPECT_NE(running<EndBeyondTopGameScene>(), nullptr);
}

// --- the results ----------------------------------------------------------------------------------

class BeyondTopResults : public BeyondTopScreen
{
protected:
    // A finished game whose players have these points and lives.
    void finished(const std::vector<std::pair<int, int>>& pointsAndLives)
    {
        Names names;
        const char* all[] = {kOwner, "Guest", "Guest", "Guest"};
        for (size_t i = 0; i < pointsAndLives.size(); ++i)
            names.push_back(all[i]);
        std::vector<Player> players;
        for (const std::string& name : names)
            players.push_back(player(name, name == kOwner));
        // The same order as in startGame, but no game screen is opened: the results read only the
        // rules object and the players.
        Context::setPlayerOrder(players);
        BeyondTopGameLogic::removeAllData();
        rules()->init();
        for (size_t i = 0; i < pointsAndLives.size(); ++i)
        {
            BeyondTopRole& role = rules()->getPlayerRole(static_cast<int>(i));
            role.addPoint(pointsAndLives[i].first);
            // The lives wanted are turned into lives to take off: for 4 lives, 6 - 4 = 2 are
            // removed.
            role.setRoleBlood(6 - pointsAndLives[i].second);
        }
    }
    // Leaves the rules object alone, so a test can open the results twice for one game.
    EndBeyondTopGameScene* showResults()
    {
        run(EndBeyondTopGameScene::createScene());
        return running<EndBeyondTopGameScene>();
    }
    // The place is either a picture, as for the first, or a plain number. The texture name is
    // returned when there is one, otherwise the text.
    std::string placeOf(int slot)
    {
        Node* index = find("//Player" + std::to_string(slot) + "_msg/index");
        if (!index || index->getChildren().empty())
            return "<none>";
        Node* mark = index->getChildren().front();
        return mark->getDescriptionTexture().empty() ? mark->getDescriptionText() : mark->getDescriptionTexture();
    }
    // Also false when the node is missing, so a false answer does not prove that the node exists.
    bool visible(const std::string& path) { return find(path) && find(path)->isVisible(); }
};

TEST_F(BeyondTopResults, LivesCountThreePointsAndEqualTotalsShareAPlace)
{
    // Totals after the bonus: 30, 30 and 12.
    finished({{12, 6}, {30, 0}, {0, 4}});
    showResults();
    // 12 + 6 x 3 and 30 + 0 x 3 both come to 30, so both players are first. The third has two
    // players ahead and is therefore 3, not 2.
    EXPECT_EQ(rules()->getPlayerRole(0).rank, 1);
    EXPECT_EQ(rules()->getPlayerRole(1).rank, 1);
    EXPECT_EQ(rules()->getPlayerRole(2).rank, 3);
    EXPECT_EQ(placeOf(0), "Res/endgame/1st_word.png");
    EXPECT_EQ(placeOf(1), "Res/endgame/1st_word.png");
    EXPECT_EQ(placeOf(2), "3");
    EXPECT_TRUE(visible("//win0"));
    EXPECT_TRUE(visible("//win1"));
    EXPECT_FALSE(visible("//win2"));
    EXPECT_EQ(find("//bg")->getDescriptionTexture(), "game_bg1.jpg") << "the last of the leaders";
    EXPECT_FALSE(visible("//Button_next"));
    // The lines keep the points before the bonus apart from the total: 0 points and 4 lives make
    // 12.
    EXPECT_EQ(resultLines(2), (Names{"Clear Point: 0", "Star : 4", "Total Point: 12"}));
    EXPECT_EQ(textAt("//Player0/Text"), kOwner);
    EXPECT_EQ(find("//Player0/icon")->getDescriptionTexture(), "Res/selectplayer/VarorOzer_master.png");
    EXPECT_EQ(find("//Player2/icon")->getDescriptionTexture(), "Res/selectplayer/VarorOzer_yellow_men.png");
}

// Fault guarded: each results screen made for the same game added the life bonus again.
TEST_F(BeyondTopResults, ThePlayerIsRankedByTheTotalAndASecondScreenAddsNoBonus)
{
    // Chosen so that the bonus turns the order round: 2 + 4 x 3 = 14 beats 13, although 2 alone
    // would lose.
    finished({{2, 4}, {13, 0}});
    showResults();
    EXPECT_EQ(resultLines(0), (Names{"Clear Point: 2", "Star : 4", "Total Point: 14"}));
    EXPECT_EQ(rules()->getPlayerRole(0).rank, 1) << "ranked by the 14, not the 2";
    EXPECT_EQ(rules()->getPlayerRole(1).rank, 2);
    showResults();
    EXPECT_EQ(resultLines(0), (Names{"Clear Point: 2", "Star : 4", "Total Point: 14"}));
    // The bonus is added to the role's own points. That is why the second screen must neither add
    // it again nor show 14 as the clear points.
    EXPECT_EQ(rules()->getPlayerRole(0).getPoint(), 14);
}

TEST_F(BeyondTopResults, TheResultsTakeTheBoardWithWhiteLightsAndItsChangeButtonPlaysAgain)
{
    finished({{2, 4}, {13, 0}});
    // Drops earlier sounds, so the count below is for the results screen alone.
    sounds();
    showResults();
    EXPECT_EQ(count(sounds(), "audio/wingamedemo.mp3"), 1);
    for (const host::BoardLight& light : host::Host::instance().lights())
        EXPECT_EQ(light.describe(), "white");
    dart("T20"); // a dart means nothing here
    EXPECT_NE(running<EndBeyondTopGameScene>(), nullptr);
    // On this screen the board's change button has the part of the again button.
    change();
    settle();
    ASSERT_NE(running<BeyondTopScene>(), nullptr);
    EXPECT_EQ(rules()->getPlayerRole(0).getPoint(), 0) << "the same players start again";
    EXPECT_EQ(rules()->getPlayerRole(0).getRoleName(), kOwner);
    // Player 1 finished with no lives, so a full six shows that the roles were built anew.
    EXPECT_EQ(rules()->getPlayerRole(1).getRoleBlood(), 6);
}

TEST_F(BeyondTopResults, HomeDiscardsTheGameAndLeavesOnlyTheMainMenu)
{
    finished({{2, 4}, {13, 0}});
    // A second scene makes the stack two deep. The count of one afterwards then proves that home
    // clears the whole stack and does not just replace the top.
    director()->pushScene(Scene::create());
    settle();
    showResults();
    ASSERT_EQ(director()->getSceneCount(), 2u);
    darts_test::LogCapture log;
    ASSERT_TRUE(tap("//Button_home"));
    settle();
    EXPECT_TRUE(log.contains("TouchEventType::homeBtnCallback"));
    EXPECT_TRUE(log.contains("TouchEventType::ENDED"));
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_NE(running<MainScene>(), nullptr);
    EXPECT_EQ(rules()->getPlayerCount(), 0) << "a fresh rules object";
}

TEST_F(BeyondTopResults, AgainPlaysTheSameGameAndShareIsIgnoredWhileCapturing)
{
    finished({{2, 4}, {13, 0}});
    EndBeyondTopGameScene* results = showResults();
    darts_test::LogCapture log;
    ASSERT_TRUE(tap("//Button_facebook"));
    EXPECT_TRUE(log.contains("TouchEventType::facebookBtnCallback"));
    EXPECT_TRUE(log.contains("TouchEventType::BEGAN"));
    // The second tap does reach the button, which logs it, but a capture is already running, so
    // only one picture is shared in the end.
    ASSERT_TRUE(tap("//Button_facebook"));
    EXPECT_TRUE(results->isCapturing());
    // The capture finishes over the next frames, and the share is handed over only then.
    frames(2);
    EXPECT_EQ(social::FacebookPlugin::getInstance()->shared().size(), 1u);
    EXPECT_FALSE(results->isCapturing());
    ASSERT_TRUE(tap("//Button_again"));
    settle();
    ASSERT_NE(running<BeyondTopScene>(), nullptr);
    EXPECT_FALSE(rules()->IsGameOver());
    // Points, round and end state start over with the same players.
    EXPECT_EQ(rules()->getNowRound(), 1);
}

// --- the control bar ------------------------------------------------------------------------------

TEST_F(BeyondTopScreen, TheOptionMenuNeverOffersTheRoundSetting)
{
    startGame();
    // Round 1 is checked as well as a later one, so the setting is not merely locked once play has
    // begun.
    for (int round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE(round);
        OptionLayer* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        Node* root = menu->getChildByName(layouts::option_Layer::kRoot);
        EXPECT_FALSE(ui::findNode<ui::Button>(root, layouts::option_Layer::kBtnRoundSetting)->isEnabled());
        // The menu goes before the turns pass, so that the next openMenu() finds a new one and not
        // this one.
        menu->removeFromParentAndCleanup(true);
        change();
        change();
    }
    // Skips the disabled button and calls the action directly, which must do nothing either.
    bar()->optionCallback(OptionLayerCallback::ROUND_SETTING);
    EXPECT_EQ(bar()->getChildrenCount(), 1u) << "no round dialog: only the bar's own layout";
}

TEST_F(BeyondTopScreen, HelpShowsTheBeyondTopPicture)
{
    startGame();
    ASSERT_NE(openMenu(), nullptr);
    ASSERT_TRUE(tap("//btn_help"));
    frames(1);
    // Counts the dialogs by type among the bar's children, so a second one opened by the same tap
    // would be noticed.
    int dialogs = 0;
    for (Node* child : bar()->getChildren())
        dialogs += dynamic_cast<DailogGameHelpLayer*>(child) ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    auto* list = findBelow<ui::ListView>(bar());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItems()[0]->getDescriptionTexture(), "Res/help/gamehelp_beyound_top.png");
}

TEST_F(BeyondTopScreen, TheAutomaticChangePassesTheTurnOnceAndTheVideoComesOnTheNextPass)
{
    // Set before the start, so the game runs with it from the first turn; TearDown switches it off
    // again.
    UserDefault::getInstance()->setBoolForKey("AutoChange", true);
    startGame();
    darts({"T20", "T20", "T20"});
    EXPECT_EQ(bar()->getChildByName("VideoPlayer"), nullptr);
    // The video is not there right after the third dart, only after one more frame.
    frames(1);
    EXPECT_NE(bar()->getChildByName("VideoPlayer"), nullptr);
    // At 5.4 seconds the turn must not have passed yet, and 0.15 later, beyond 5.5, it must have.
    step(5.4);
    EXPECT_EQ(rules()->getNowPlayerIndex(), 0);
    step(0.15);
    EXPECT_EQ(rules()->getNowPlayerIndex(), 1) << "5.0 s after the button's 0.5 s entrance";
    // Longer than a full wait of 5.5 seconds. Player 1 has thrown nothing, so no new wait may have
    // started.
    step(6.0);
    EXPECT_EQ(rules()->getNowPlayerIndex(), 1) << "no second change";
}

TEST_F(BeyondTopScreen, TheBarWritesAllItsLogLines)
{
    startGame();
    darts_test::LogCapture log;
    darts({"S1", "S1", "S1"});
    // Long enough for the change button to come in and pulse at least once.
    step(1.6);
    EXPECT_TRUE(log.contains("changePlayer_callback"));
    EXPECT_TRUE(log.contains("changeBtnAnimation")) << "at every pulse of the change button";
    EXPECT_TRUE(log.contains("<BeyondTopGameControllLayer> ledScriptEnd"));
    // Emptied so that the lines checked next can only come from the tap.
    log.clear();
    ASSERT_TRUE(tap("//btn_change"));
    EXPECT_TRUE(log.contains("TouchEventType"));
    EXPECT_TRUE(log.contains("change player"));
    EXPECT_TRUE(log.contains("<BeyondTopGameControllLayer> resetChangePlayerBtn"));
    EXPECT_EQ(rules()->getNowPlayerIndex(), 1);
}

TEST_F(BeyondTopScreen, TheWayHomeBuildsTheMenuAndDiscardsTheRulesObject)
{
    startGame();
    // Leaves in the middle of a turn, so the game being discarded is one under way and not a
    // finished one.
    dart("T20");
    bar()->optionCallback(OptionLayerCallback::BACK_MAINVIEW);
    settle();
    EXPECT_NE(running<MainScene>(), nullptr);
    EXPECT_EQ(rules()->getPlayerCount(), 0) << "a fresh rules object";
}

TEST_F(BeyondTopScreen, TheOptionMenusRestartOpensTheScreenAnew)
{
    startGame();
    darts({"T20", "S1", "S1"});
    // Kept only to compare addresses; the old screen may be gone by the time of the check, so it
    // must not be used.
    BeyondTopScene* before = screen();
    bar()->optionCallback(OptionLayerCallback::RESTART_GAME);
    step(0.5);
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(screen(), before);
    EXPECT_EQ(rules()->getPlayerRole(0).getPoint(), 0);
    // If the rules still called the old screen, this dart would not show on the new one.
    dart("S5");
    EXPECT_EQ(text(L::kPlayerTotalScore), "5") << "the new screen is the one the rules object calls";
}

// --- the driver ---------------------------------------------------------------------------------

TEST_F(BeyondTopScreen, TheDriversStartPlaysTwoToFourNamedPlayers)
{
    driver::Driver driver;
    registerGameDriverCommands(driver);
    // Hides the fixture's run() for scenes in this test: here the game is opened by driver lines
    // alone.
    auto run = [&driver](const std::string& line)
    {
        std::ostringstream out;
        return driver.runLine(line, out);
    };
    // Each refused line is paired with words its message must contain. The last one leaves out the
    // quotes, so only BEYOND is read as the game's name and the message has to show the quoted
    // form.
    const std::pair<const char*, const char*> errors[] = {
        {"start \"BEYOND TOP\" Anna", "2 to 4 players"},
        {"start \"BEYOND TOP\" A B C D E", "2 to 4 players"},
        {"start \"BEYOND TOP\" Anna Ben:0,0,0", "no per-player rules"},
        {"start BEYOND Anna Ben", "\"BEYOND TOP\""},
    };
    for (const auto& [line, mentions] : errors)
    {
        const driver::Result result = run(line);
        EXPECT_EQ(result.status, driver::Result::Status::Error) << line;
        EXPECT_NE(result.message.find(mentions), std::string::npos) << line << ": " << result.message;
    }
    // A refused line must leave no players behind, or the next start would inherit them.
    EXPECT_TRUE(Context::mPlayerList.empty()) << "nothing started";

    // Emptied first, because the comparison below wants the start sound and nothing else.
    sounds();
    ASSERT_EQ(run("start \"BEYOND TOP\" Anna Guest Guest").status, driver::Result::Status::Ok);
    EXPECT_EQ(sounds(), Names{"audio/game_start.mp3"});
    // One frame sets the transition going. It has to be checked before settle(), which lets it run
    // out.
    frames(1);
    ASSERT_NE(director()->getTransition(), nullptr);
    EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
    settle();
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(rules()->getPlayerCount(), 3);
    EXPECT_EQ(rules()->getPlayerRole(0).getRoleName(), kOwner);
    EXPECT_TRUE(rules()->getPlayerRole(0).getMaster());
    // The second of the two guests gets the number 2, so equal names on the line stay apart in the
    // game.
    EXPECT_EQ(rules()->getPlayerRole(2).getRoleName(), "Guest2");
    dart("T20");
    EXPECT_EQ(rules()->getNowTotalScore(), 60) << "the board reaches the new game";
}

} // namespace
