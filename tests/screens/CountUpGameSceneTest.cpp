// The count-up screen and its control bar: the entry banners and the round target, the target by game
// and round, dart texts with their colours and effects, the last five turns, the round counter, HALF IT's
// success and fail view, the board error box, the end and the results, and the bar's round entry, round
// dialog, help pictures, award video and way home.
#include "games/count_up/CountUpGameScene.h"
#include "board/HostNatives.h"
#include "core/Context.h"
#include "core/DailogLayer.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "games/DailogGameHelpLayer.h"
#include "games/DailogRoundSettingLayer.h"
#include "games/OptionLayer.h"
#include "games/count_up/CountUpGameControllLayer.h"
#include "games/count_up/CountUpGameLogic.h"
#include "host/Host.h"
#include "layouts/AlertDailogLayerLayout.h"
#include "layouts/CountUpGameSceneLayout.h"
#include "layouts/DailogRoundSettingLayerLayout.h"
#include "layouts/option_LayerLayout.h"
#include "results/EndGameScene.h"
#include "shell/MainScene.h"
#include "support/GameScreenFixture.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ListView.h"
#include "ui/Text.h"
#include "ui/VideoPlayer.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::CountUpGameScene;

namespace
{

// Expected dart text colours: red for the double bull and triples, gold for the single bull, green
// for doubles, white for singles and for a dart slot that still reads "---".
const Color4B kRed(255, 0, 0, 255);
const Color4B kGold(255, 210, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kWhite(255, 255, 255, 255);

// Runs the count-up screen against the rules object and the host. Input goes in as darts, change
// presses and taps, and results are read back from layout nodes, sounds and Context. Time moves
// only through step() and frames(), so a test must advance it before it looks for a banner, effect
// or video that appears or goes later.
class CountUpScreen : public darts_test::GameScreenTest
{
protected:
    void SetUp() override { GameScreenTest::SetUp(); }
    void TearDown() override
    {
        // The rules object and the player list are static and outlive a test. The rules go before
        // the base class tears down and the list is emptied after it, so the next test starts with
        // neither.
        CountUpGameLogic::removeAllData();
        GameScreenTest::TearDown();
        Context::mPlayerList.clear();
    }

    // Starts the game as the player choice does and lets the screen enter and its (instant) transition end.
    void startGame(CountUpType type, std::vector<std::string> names = {"Anna"})
    {
        std::vector<Player> players;
        for (const std::string& name : names)
        {
            Player p;
            p.name = name;
            players.push_back(p);
        }
        Context::setPlayerOrder(players);
        // Several tests call startGame once per case, so the rules object of the previous case is
        // dropped first. The player count for init is read from the list that setPlayerOrder has
        // just filled.
        CountUpGameLogic::removeAllData();
        CountUpGameLogic::getInstance()->init(static_cast<int>(Context::mPlayerList.size()), type);
        director()->replaceScene(CountUpGameScene::createScene());
        frames(2);
        // Takes out the sounds of the entry, so that a later sounds() call holds only what the
        // test itself caused.
        sounds();
    }
    static CountUpGameLogic* rules() { return CountUpGameLogic::getInstance(); }

    // Null once another scene runs. The tests use this to tell whether the count-up screen has
    // been left.
    CountUpGameScene* screen() const { return running<CountUpGameScene>(); }
    CountUpGameControllLayer* bar() const { return findBelow<CountUpGameControllLayer>(screen()); }
    Node* part(const std::string& path) const { return layoutPart(screen(), L::kRoot, path); }
    std::string text(const std::string& path) const { return textOf(part(path), path); }
    Color4B colour(const std::string& path) const { return colourOf(part(path)); }
    Node* screenChild(const std::string& name) const
    {
        CountUpGameScene* s = screen();
        return s ? s->getChildByName(name) : nullptr;
    }
    // Reads a banner's text from its second child. A missing banner gives a marker such as "<no
    // RoundAnimation>" instead of a crash, so a test can compare against the marker to prove that
    // the banner is gone.
    std::string bannerText(const std::string& name) const
    {
        Node* panel = part(L::kPanel3);
        Node* banner = panel ? panel->getChildByName(name) : nullptr;
        if (!banner || banner->getChildrenCount() < 2)
            return "<no " + name + ">";
        return banner->getChildren()[1]->getDescriptionText();
    }
    // Taps the option button and lets 0.2 seconds pass before it looks for the menu below the bar.
    // The result is null if no menu opened, so callers check it.
    OptionLayer* openMenu()
    {
        EXPECT_TRUE(tap("//btn_option"));
        step(0.2);
        return findBelow<OptionLayer>(bar());
    }
    // Opens the menu, reads whether its round button is enabled and takes the menu away again, so
    // that the next call can open a new one. It also returns false when no menu opened.
    bool roundEntryEnabled()
    {
        OptionLayer* menu = openMenu();
        if (!menu)
            return false;
        Node* root = menu->getChildByName(layouts::option_Layer::kRoot);
        const bool enabled = ui::findNode<ui::Button>(root, layouts::option_Layer::kBtnRoundSetting)->isEnabled();
        menu->removeFromParentAndCleanup(true);
        frames(1);
        return enabled;
    }
    // Presses the change button until the rules reach the round. With one player each press is a
    // round, so round 6 takes five presses; with two players a round takes two. The round must be
    // one the game can reach, since nothing else ends the loop.
    void toRound(int round)
    {
        while (rules()->getNowRound() < round)
            boardChange();
        // Waits out the banners of the turn change and the growth of the target, so that the
        // caller sees the screen at rest. For round 1 this wait is all that happens.
        step(2.1);
    }

    // Sends one dart by its board name, such as "T20" or "DB". A refused name fails the test with
    // the host's text, but the assertion leaves only this helper and the test body carries on.
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    // No frame runs between the darts, so what a test reads straight afterwards was set while the
    // darts were handled.
    void darts(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            dart(name);
    }
    void boardChange() { ASSERT_TRUE(host::Host::instance().sendChangeButton()); }
};

// --- entry and the round target -------------------------------------------------------------------

TEST_F(CountUpScreen, EntryShowsTheStartBannerThenTheFirstThrowerWithTheTargetGrowingIn)
{
    struct Case
    {
        CountUpType type;
        const char* target; // "" : the target view is hidden
        bool halfItPanel;
    };
    for (const Case& c :
         {Case{CRICKET_COUNT_UP, "THROW AT 20", false}, Case{HALF_IT, "THROW AT 15", true}, Case{COUNT_UP, "", false}})
    {
        SCOPED_TRACE(c.type);
        // The commands of the previous case are cleared, so the check below can only be met by
        // this start.
        host::Host::instance().clearBoardCommands();
        startGame(c.type, {"Anna", "Ben"});
        EXPECT_FALSE(host::Host::instance().boardCommands().empty()) << "the first steady frame";
        EXPECT_EQ(bannerText(L::kRoundAnimation), "Game Start");
        EXPECT_EQ(part(L::kPanelHalfIt)->isVisible(), c.halfItPanel);
        Node* target = part(L::kTargetView);
        if (*c.target == '\0')
        {
            EXPECT_FALSE(target->isVisible());
        }
        else
        {
            EXPECT_EQ(text(L::kTargetText), c.target) << "filled before it grows in";
            EXPECT_FLOAT_EQ(target->getScale(), 0.0f);
        }
        // After one second the start banner has given way to the first thrower's banner, and the
        // target begins to grow along with it.
        step(1.0);
        EXPECT_EQ(bannerText(L::kChangePlayerAnimation), "Anna THROW");
        EXPECT_EQ(bannerText(L::kRoundAnimation), "<no RoundAnimation>");
        // The growth is short: 0.15 seconds into the thrower's banner the target has gone from
        // scale 0 to 1.
        step(0.15);
        if (*c.target != '\0')
        {
            EXPECT_FLOAT_EQ(target->getScale(), 1.0f);
        }
        step(1.0);
        EXPECT_EQ(bannerText(L::kChangePlayerAnimation), "<no ChangePlayerAnimation>");
        EXPECT_EQ(text(L::kRoundTitleText), "Round 1");
        // HALF IT runs nine rounds, the other two games eight.
        EXPECT_EQ(text(L::kRoundCount), c.type == HALF_IT ? "1/9" : "1/8");
    }
}

// The CRICKET COUNT UP title picture and the HALF IT label once ran into "Round 1": the round counter
// keeps clear of the title and of the label in every count-up game, at two-digit rounds too.
TEST_F(CountUpScreen, TheTitleAndTheHalfItLabelKeepClearOfTheRoundCounter)
{
    for (CountUpType type : {COUNT_UP, CRICKET_COUNT_UP, HALF_IT})
    {
        SCOPED_TRACE(type);
        startGame(type);
        for (const char* round : {L::kRoundTitleText, L::kRoundCount})
        {
            auto* counter = dynamic_cast<ui::Text*>(part(round));
            ASSERT_NE(counter, nullptr);
            // The games have eight or nine rounds by default, so the two-digit texts are set by
            // hand. The comparison is of pointers, not of text, and works because round was taken
            // from that same constant.
            counter->setString(round == L::kRoundTitleText ? "Round 10" : "10/10");
            const Rect box = counter->getWorldBoundingBox();
            EXPECT_FALSE(part(L::kGameTitle)->getWorldBoundingBox().intersectsRect(box)) << round;
            // A hidden label covers nothing, so it is measured only when shown. The check after
            // the loop pins down which game shows it, so HALF IT cannot skip this one unnoticed.
            if (part(L::kPanelHalfIt)->isVisible())
            {
                EXPECT_FALSE(part(L::kPanelHalfIt)->getWorldBoundingBox().intersectsRect(box)) << round;
            }
        }
        EXPECT_EQ(part(L::kPanelHalfIt)->isVisible(), type == HALF_IT);
    }
}

// In CRICKET COUNT UP the target falls from 20 by one a round, so round 2 asks for 19 and round 6
// for 15, followed by 50 and then Cricket. HALF IT mixes numbers with doubles, triples and the
// bull. Each case starts a new game and plays on to its round.
TEST_F(CountUpScreen, TheTargetTextFollowsTheRound)
{
    struct Case
    {
        CountUpType type;
        int round;
        const char* text;
    };
    const Case cases[] = {
        {CRICKET_COUNT_UP, 2, "THROW AT 19"}, {CRICKET_COUNT_UP, 6, "THROW AT 15"},
        {CRICKET_COUNT_UP, 7, "THROW AT 50"}, {CRICKET_COUNT_UP, 8, "THROW AT Cricket"},
        {HALF_IT, 3, "THROW AT DOUBLES"},     {HALF_IT, 6, "THROW AT TRIPLES"},
        {HALF_IT, 8, "THROW AT 20"},          {HALF_IT, 9, "THROW AT BULL"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " round " + std::to_string(c.round));
        startGame(c.type);
        toRound(c.round);
        EXPECT_EQ(text(L::kTargetText), c.text);
        // The target is back at full size after the round change, not left at the scale 0 it
        // starts from.
        EXPECT_FLOAT_EQ(part(L::kTargetView)->getScale(), 1.0f);
    }
}

// --- darts, turns and rounds ----------------------------------------------------------------------

TEST_F(CountUpScreen, DartTextsTakeTheirColoursAndTheBigHitsTheirEffects)
{
    struct Case
    {
        const char* dart;
        const char* text;
        Color4B colour;
        float effectScale; // 0: no effect
    };
    // The pairs sit on the borders of the rules. Both bulls get the large effect; T15 still gets
    // the smaller one while T14 gets none, although both are red. O3 is displayed as S-3, like any
    // single.
    const Case cases[] = {
        {"DB", "D-B", kRed, 3.0f},     {"SB", "S-B", kGold, 3.0f},  {"T20", "T-20", kRed, 2.0f},
        {"T15", "T-15", kRed, 2.0f},   {"T14", "T-14", kRed, 0.0f}, {"D16", "D-16", kGreen, 0.0f},
        {"S20", "S-20", kWhite, 0.0f}, {"O3", "S-3", kWhite, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dart);
        startGame(COUNT_UP);
        step(2.1);
        dart(c.dart);
        EXPECT_EQ(text(L::kFirstDart), c.text);
        EXPECT_EQ(colour(L::kFirstDart), c.colour);
        EXPECT_EQ(text(L::kSecondDart), "---");
        EXPECT_EQ(colour(L::kSecondDart), kWhite);
        // The effect node carries this name for triples as well as for bulls.
        Node* effect = screenChild("Bull");
        if (c.effectScale == 0.0f)
        {
            EXPECT_EQ(effect, nullptr);
            continue;
        }
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->getScale(), c.effectScale);
        EXPECT_EQ(effect->getPosition(), Vec2(1627, 841));
        step(2.05);
        EXPECT_EQ(screenChild("Bull"), nullptr) << "gone after two seconds";
    }
}

// Six turns of S1 and D1 give 1 + 2 = 3 points each, 18 in all. In round 7 the five rows have
// moved on to R3 to R7, so the first two rounds are no longer shown.
TEST_F(CountUpScreen, TheRowsShowTheLastFiveTurnsAndTheTotals)
{
    startGame(COUNT_UP, {"Anna"});
    for (int round = 1; round <= 6; ++round)
    {
        darts({"S1", "D1"});
        boardChange();
    }
    step(2.1);
    ASSERT_EQ(rules()->getNowRound(), 7);
    const std::vector<std::string> labels = {"R3", "R4", "R5", "R6", "R7"};
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(text(L::kRoundTitleRows[k]), labels[static_cast<size_t>(k)]);
        // The row of the running turn stays empty until its first dart; the four finished turns
        // show 3.
        EXPECT_EQ(text(L::kRoundScoreRows[k]), k < 4 ? "3" : "") << k;
    }
    dart("DB");
    EXPECT_EQ(text(L::kRoundScoreRows[4]), "50");
    // 18 from six turns plus 50 for the double bull makes 68. The same total is read again from
    // the player panel, which must keep in step.
    EXPECT_EQ(text(L::kPlayerTotalScore), "68");
    EXPECT_EQ(text("Panel_player/Layer_player/#0/Player_total_score"), "68");
}

TEST_F(CountUpScreen, WithoutARoundLimitTheCounterReadsMax)
{
    startGame(COUNT_UP);
    // INT_MAX stands for no limit. The counter is read with no frame in between, so setting the
    // limit must update the screen at once.
    rules()->setTotalRound(INT_MAX);
    EXPECT_EQ(text(L::kRoundCount), "1/MAX");
    boardChange();
    EXPECT_EQ(text(L::kRoundTitleText), "Round 2");
    EXPECT_EQ(text(L::kRoundCount), "2/MAX");
}

TEST_F(CountUpScreen, HalfItShowsSuccessOrFailForATurnWithoutAward)
{
    struct Case
    {
        std::vector<std::string> darts;
        const char* picture; // "" : no view
        bool bust;
    };
    // The target of round 1 is 15. Three darts beside it fail and play the bust sound, while a
    // single S15 is enough for success. Three T15 succeed too, but the award takes the place of
    // the view.
    const Case cases[] = {
        {{"S1", "S2", "S3"}, "Res/halfit/fail.png", true},
        {{"S15", "S2", "S3"}, "Res/halfit/success.png", false},
        {{"T15", "T15", "T15"}, "", false}, // an award: its video instead
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.darts[0]);
        startGame(HALF_IT);
        step(2.1);
        // The third dart brings up the view by itself; no change press is needed.
        darts(c.darts);
        Node* panel = part(L::kPanelMission);
        const std::vector<std::string> played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "audio/bust.mp3"), c.bust ? 1 : 0);
        if (*c.picture == '\0')
        {
            EXPECT_FALSE(panel->isVisible());
            continue;
        }
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(part(L::kImageMission)->getDescriptionTexture(), c.picture);
        step(2.05);
        EXPECT_FALSE(panel->isVisible());
    }
}

// --- errors and the end ---------------------------------------------------------------------------

TEST_F(CountUpScreen, ABoardErrorShowsOneBoxWhoseOkLetsDartsIn)
{
    startGame(COUNT_UP);
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    // The second error arrives before any frame has run and must add neither a box nor a sound.
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    frames(1);
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "audio/error.mp3"), 1);
    ASSERT_NE(screenChild("AlertDailog"), nullptr);
    // While the box is open a dart scores nothing, so the total stays 0. After OK the same dart
    // counts its 60.
    dart("T20");
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 0);
    Node* box = screenChild("AlertDailog");
    ASSERT_TRUE(tap(ui::findNode<ui::Button>(box->getChildByName(layouts::AlertDailogLayer::kRoot),
                                             layouts::AlertDailogLayer::kButtonOk)));
    frames(1);
    dart("T20");
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 60);
}

TEST_F(CountUpScreen, TheLastRoundEndsWithTheAnimationThenTheResults)
{
    startGame(CRICKET_COUNT_UP, {"Anna", "Ben"});
    // Two players over eight rounds make 16 turns. Fifteen changes leave Ben, the second player,
    // at the last one.
    for (int i = 0; i < 15; ++i)
        boardChange();
    dart("S15");
    // Drops the sounds of the turns so far, so the count below covers only the change that ends
    // the game.
    sounds();
    boardChange();
    EXPECT_TRUE(rules()->IsGameOver());
    ASSERT_NE(screenChild("GameEnd"), nullptr);
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "audio/finisheddart.mp3"), 1);
    // The two steps bracket the length of the end animation: at 1.9 seconds the count-up screen
    // still runs, and by 2.1 the results have been called up.
    step(1.9);
    EXPECT_NE(screen(), nullptr);
    step(0.2);
    frames(1);
    auto* results = running<EndGameScene>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->getType(), GameType::TYPE_COUNT_UP);
    EXPECT_EQ(Context::mPlayerList[1].total_Score, 15) << "round 8 counts any of 15 to 20";
}

// --- the control bar ------------------------------------------------------------------------------

TEST_F(CountUpScreen, OnlyCountUpsFirstRoundOffersTheRoundEntry)
{
    struct Case
    {
        CountUpType type;
        bool roundOne;
        bool roundTwo;
    };
    for (const Case& c :
         {Case{COUNT_UP, true, false}, Case{CRICKET_COUNT_UP, false, false}, Case{HALF_IT, false, false}})
    {
        SCOPED_TRACE(c.type);
        startGame(c.type);
        EXPECT_EQ(roundEntryEnabled(), c.roundOne);
        // With one player a single change is enough to reach round 2, where COUNT UP no longer
        // offers the entry.
        boardChange();
        EXPECT_EQ(roundEntryEnabled(), c.roundTwo);
    }
}

TEST_F(CountUpScreen, TheRoundDialogSetsCountUpsLimit)
{
    startGame(COUNT_UP);
    ASSERT_NE(openMenu(), nullptr);
    ASSERT_TRUE(tap("//btn_round_setting"));
    step(0.25);
    auto* dialog = findBelow<DailogRoundSettingLayer>(bar());
    ASSERT_NE(dialog, nullptr);
    Node* root = dialog->getChildByName(layouts::DailogRoundSettingLayer::kRoot);
    auto button = [root](const char* path) { return ui::findNode<ui::Button>(root, path); };
    ASSERT_TRUE(tap(button(layouts::DailogRoundSettingLayer::kButton15Round)));
    EXPECT_EQ(rules()->getTotalRound(), 15);
    EXPECT_EQ(text(L::kRoundCount), "1/15");
    // The dialog stays open after the first choice, so the second button is tapped in the same one
    // and replaces the limit of 15.
    ASSERT_TRUE(tap(button(layouts::DailogRoundSettingLayer::kButtonInfinite)));
    EXPECT_EQ(rules()->getTotalRound(), INT_MAX);
}

TEST_F(CountUpScreen, HelpShowsThePictureOfTheGame)
{
    struct Case
    {
        CountUpType type;
        const char* picture;
    };
    for (const Case& c : {Case{COUNT_UP, "Res/help/gamehelp_countup.png"},
                          Case{CRICKET_COUNT_UP, "Res/help/gamehelp_cricket_countup.png"},
                          Case{HALF_IT, "Res/help/gamehelp_halfit.png"}})
    {
        SCOPED_TRACE(c.type);
        startGame(c.type);
        ASSERT_NE(openMenu(), nullptr);
        // Drops the sounds made while the menu opened, so the one button sound counted below
        // belongs to the help tap.
        sounds();
        ASSERT_TRUE(tap("//btn_help"));
        frames(1);
        auto* dialog = findBelow<DailogGameHelpLayer>(bar());
        ASSERT_NE(dialog, nullptr);
        auto* list = findBelow<ui::ListView>(dialog);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getItems().size(), 1u);
        EXPECT_EQ(list->getItems()[0]->getDescriptionTexture(), c.picture);
        const std::vector<std::string> played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "audio/btn.mp3"), 1);
    }
}

TEST_F(CountUpScreen, TheAwardVideoStartsOnTheNextPass)
{
    startGame(COUNT_UP, {"Anna", "Ben"});
    darts({"T20", "T20", "T20"});
    // Three T20 earn an award, but the dart handling only asks for the video. The player appears
    // under the bar when the next frame runs.
    EXPECT_EQ(bar()->getChildByName("VideoPlayer"), nullptr);
    frames(1);
    EXPECT_NE(bar()->getChildByName("VideoPlayer"), nullptr);
}

TEST_F(CountUpScreen, TheWayHomeDiscardsTheRulesObject)
{
    startGame(COUNT_UP, {"Anna", "Ben"});
    dart("T20");
    // The callback is called directly, as the option menu would do, so no menu has to be opened.
    bar()->optionCallback(OptionLayerCallback::BACK_MAINVIEW);
    frames(2);
    EXPECT_NE(running<MainScene>(), nullptr);
    // getInstance makes a new object when there is none. The player count is the telling check, as
    // the old object would still report two; the round was 1 before as well.
    EXPECT_EQ(CountUpGameLogic::getInstance()->getPlayerCount(), 0) << "a fresh rules object";
    EXPECT_EQ(CountUpGameLogic::getInstance()->getNowRound(), 1);
}

TEST_F(CountUpScreen, TheOptionMenusRestartOpensTheScreenAnew)
{
    startGame(HALF_IT, {"Anna"});
    darts({"S1", "S1", "S1"});
    // Kept only to compare addresses. The restart replaces this screen, so the pointer must not be
    // followed afterwards.
    CountUpGameScene* before = screen();
    bar()->optionCallback(OptionLayerCallback::RESTART_GAME);
    step(0.5);
    frames(2);
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(screen(), before);
    // HALF IT starts at 40 points, so this total shows that the three misses were forgotten. S15
    // then hits the target of round 1 and gives 40 + 15 = 55.
    EXPECT_EQ(text(L::kPlayerTotalScore), "40");
    dart("S15");
    EXPECT_EQ(text(L::kPlayerTotalScore), "55") << "the new screen is the one the rules object calls";
}

} // namespace
