// The Cricket screen and its control bar: the marks board after a turn and when a target dies, the turn
// list, dart texts and effects, spoiler markers, the round counter, the combo display's timing, the award
// video, the board error box and the way to the results.
#include "games/cricket/CricketGameScene.h"

#include "board/HostNatives.h"
#include "core/AlertDailogLayer.h"
#include "core/Context.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "games/cricket/CricketComboLayer.h"
#include "games/cricket/CricketGameControllLayer.h"
#include "games/cricket/CricketGameLogic.h"
#include "games/cricket/CricketScoreLayer.h"
#include "host/Host.h"
#include "layouts/01GameControlLayerLayout.h"
#include "layouts/AlertDailogLayerLayout.h"
#include "layouts/CricketGameSceneLayout.h"
#include "results/EndGameScene.h"
#include "support/GameScreenFixture.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::CricketGameScene;

namespace
{

// Expected text colours: red for a triple or the inner bull, gold for the outer bull, green for a
// double, white for a single and for an open target's header, grey for the header of a target that
// all players have closed.
const Color4B kRed(255, 0, 0, 255);
const Color4B kGold(255, 210, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kGrey(128, 128, 128, 255);

// Drives the screen from outside, through the host's darts and buttons, and reads back what is
// drawn. The helpers look their nodes up anew on each call, because startGame replaces the scene
// and a kept pointer would outlive its node.
class CricketScreen : public darts_test::GameScreenTest
{
protected:
    void SetUp() override { GameScreenTest::SetUp(); }
    void TearDown() override
    {
        // The rules and the player list are static and outlive the scene, so both are emptied
        // here; otherwise one test's marks and players would still be there for the next.
        CricketGameLogic::removeAllData();
        GameScreenTest::TearDown();
        Context::mPlayerList.clear();
    }

    // Starts the game as the player choice does and lets the screen enter.
    void startGame(CricketGameType type, std::vector<std::string> names = {"Anna", "Ben"})
    {
        std::vector<Player> players;
        for (const std::string& name : names)
        {
            Player p;
            p.name = name;
            players.push_back(p);
        }
        // Must come before init, which takes its player count from Context::mPlayerList and not
        // from the local vector.
        Context::setPlayerOrder(players);
        // Several tests start more than one game, so the marks and rounds of the game before have
        // to go first.
        CricketGameLogic::removeAllData();
        rules()->init(type, static_cast<int>(Context::mPlayerList.size()));
        director()->replaceScene(CricketGameScene::createScene());
        frames(2);
        // Empties the record of played sounds, so that a later sounds() holds none from the start
        // of the game.
        sounds();
    }
    static CricketGameLogic* rules() { return CricketGameLogic::getInstance(); }

    // Gives null once the running scene holds no Cricket screen, which is how the end test sees
    // that the results have taken over.
    CricketGameScene* screen() const
    {
        Scene* s = scene();
        if (!s)
            return nullptr;
        for (Node* child : s->getChildren())
            if (auto* found = dynamic_cast<CricketGameScene*>(child))
                return found;
        return nullptr;
    }
    CricketGameControllLayer* bar() const { return findBelow<CricketGameControllLayer>(screen()); }
    Node* part(const std::string& path) const { return layoutPart(screen(), L::kRoot, path); }
    std::string text(const std::string& path) const { return textOf(part(path), path); }
    Color4B colour(const std::string& path) const { return colourOf(part(path)); }
    Node* board() const
    {
        CricketScoreLayer* layer = screen() ? screen()->getScoreLayer() : nullptr;
        return layer ? layer->getChildByName("ScoreLayer") : nullptr;
    }
    // The picture of one player's marks on one target ("20" .. "15", "bull").
    std::string mark(int player, const std::string& target) const
    {
        // A column's tag is the player's index in throwing order, counted from 0.
        Node* column = board() ? board()->getChildByTag(player) : nullptr;
        auto* image = column ? dynamic_cast<ui::ImageView*>(column->getChildByName("score_" + target)) : nullptr;
        // A missing node gives a text that equals no picture name, so the comparison fails with a
        // readable message instead of crashing on null.
        return image ? image->getRenderFile() : "<missing>";
    }
    // The row counts from the top of the visible turn list, from 0, and is not a round number: in
    // round 12 row 0 shows R8. The list shows the turns of the player now throwing.
    std::string area(int row, int dart) const
    {
        Node* r = part(L::kRoundScoreRows[row]);
        auto* panel = r ? dynamic_cast<ui::Layout*>(r->getChildByName(L::kAreas[dart])) : nullptr;
        return panel ? panel->getBackGroundImageFile() : "<missing>";
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and further failures may follow from the first.
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    void darts(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            dart(name);
    }
    void boardChange() { ASSERT_TRUE(host::Host::instance().sendChangeButton()); }
};

// Pictures for none to three marks. Three marks have two pictures: kThree while another player
// still has the target open, kClosed once all have closed it.
const std::string kNone = "btn_transparent_bg.png";
const std::string kOne = "Res/cricket/cricket_normal_1count.png";
const std::string kTwo = "Res/cricket/cricket_normal_2count.png";
const std::string kThree = "Res/cricket/cricket_normal_3count.png";
const std::string kClosed = "Res/cricket/cricket_normal_3count_close.png";

TEST_F(CricketScreen, BuildsWithTheTitleCardsAndAnEmptyBoard)
{
    for (CricketGameType type : {CRICKET_STANDARD, CRICKET_CUT_THROAT})
    {
        startGame(type, {"Anna", "Ben", "Cleo"});
        const bool cut = type == CRICKET_CUT_THROAT;
        EXPECT_EQ(text(L::kGameName), cut ? "CUT" : "STANDARD");
        EXPECT_EQ(text(L::kGame), cut ? "THROAT" : "CRICKET");
        // Index 2 is the last of the three columns, so this also shows that a column was built for
        // the third player.
        EXPECT_EQ(mark(2, "bull"), kNone);
        EXPECT_EQ(text(L::kRoundTitleText), "Round 1");
        EXPECT_EQ(text(L::kRoundCount), "1/20");
        // Three dashes stand for a dart not yet thrown; a thrown dart that earns no mark shows a
        // single dash.
        EXPECT_EQ(text(L::kFirstDart), "---");
    }
}

// The board's own offset was once added to the board panel's place in the layout, which drew the "20" row
// at y 1120 on the 1080 screen. Every mark, header and spoiler marker must be on screen, above the cards,
// and the title must keep clear of the round counter.
TEST_F(CricketScreen, TheWholeBoardAndTheTitleAreOnScreen)
{
    for (int players = 2; players <= 4; ++players)
    {
        SCOPED_TRACE(players);
        std::vector<std::string> names;
        for (int i = 0; i < players; ++i)
            names.push_back("P" + std::to_string(i + 1));
        startGame(players == 3 ? CRICKET_CUT_THROAT : CRICKET_STANDARD, names);
        step(0.5); // the first card has moved up
        // Finds the highest upper edge among the nodes whose name begins with "Card", at whatever
        // depth. Y grows upwards, so this is the line the board has to stay above.
        float cardsTop = 0;
        std::function<void(Node*)> cardTops = [&](Node* node)
        {
            for (Node* child : node->getChildren())
            {
                if (child->getName().rfind("Card", 0) == 0)
                    cardsTop = std::max(cardsTop, child->getWorldBoundingBox().getMaxY());
                cardTops(child);
            }
        };
        cardTops(part(L::kPanelPlayer));
        // Without a card found, the limit would stay at 0 and the check against the cards would
        // prove nothing.
        ASSERT_GT(cardsTop, 0.0f);
        int checked = 0;
        std::function<void(Node*)> check = [&](Node* node)
        {
            for (Node* child : node->getChildren())
            {
                const Rect box = child->getWorldBoundingBox();
                // Nodes without an area draw nothing measurable and are not counted, but their
                // children are still visited below.
                if (box.size.width > 0 && box.size.height > 0)
                {
                    ++checked;
                    EXPECT_GE(box.getMinX(), 0.0f) << child->getName();
                    EXPECT_LE(box.getMaxX(), 1920.0f) << child->getName();
                    EXPECT_GT(box.getMinY(), cardsTop) << child->getName() << " reaches into the cards";
                    EXPECT_LE(box.getMaxY(), 1080.0f) << child->getName() << " is above the screen";
                }
                check(child);
            }
        };
        ASSERT_NE(board(), nullptr);
        check(board());
        // Seven targets give seven marks per player and seven headers: at least 21 nodes for two
        // players and 35 for four. The count keeps the test from passing on a board that is empty
        // or has no sizes.
        EXPECT_GE(checked, players * 7 + 7) << "every mark and header was measured";
        for (const char* title : {L::kGameName, L::kGame})
            for (const char* round : {L::kRoundTitleText, L::kRoundCount})
                EXPECT_FALSE(part(title)->getWorldBoundingBox().intersectsRect(part(round)->getWorldBoundingBox()))
                    << title << " overlaps " << round;
    }
}

TEST_F(CricketScreen, TheBoardTurnListAndDartsAfterATurn)
{
    startGame(CRICKET_STANDARD);
    darts({"T20", "S19", "D18"});
    EXPECT_EQ(mark(0, "20"), kThree);
    EXPECT_EQ(mark(0, "19"), kOne);
    EXPECT_EQ(mark(0, "18"), kTwo);
    EXPECT_EQ(mark(0, "bull"), kNone);
    EXPECT_EQ(mark(1, "20"), kNone);
    EXPECT_EQ(area(0, 0), "Res/cricket/cricket_small_3count.png");
    EXPECT_EQ(area(0, 1), "Res/cricket/cricket_small_1count.png");
    EXPECT_EQ(area(0, 2), "Res/cricket/cricket_small_2count.png");
    EXPECT_EQ(text("Panel_3/Round_title/#0"), "R1");
    EXPECT_EQ(text(L::kFirstDart), "T-20");
    EXPECT_EQ(colour(L::kFirstDart), kRed);
    EXPECT_EQ(text(L::kSecondDart), "S-19");
    EXPECT_EQ(colour(L::kSecondDart), kWhite);
    EXPECT_EQ(text(L::kThirdDart), "D-18");
    EXPECT_EQ(colour(L::kThirdDart), kGreen);

    // The next player's turn: a dart not thrown shows no picture.
    boardChange();
    // 14 is no Cricket target, so the dart counts as thrown but earns nothing: the zero picture
    // and "-", while the second dart keeps an empty picture and "---".
    dart("S14");
    EXPECT_EQ(area(0, 0), "Res/cricket/cricket_small_0count.png");
    EXPECT_EQ(area(0, 1), "");
    EXPECT_EQ(text(L::kFirstDart), "-");
    EXPECT_EQ(text(L::kSecondDart), "---");
}

TEST_F(CricketScreen, ATargetClosedByEveryoneIsDrawnClosedAndSurvivesAFullRedraw)
{
    startGame(CRICKET_STANDARD);
    dart("T20");
    boardChange();
    Node* header = board()->getChildByName("Text_20");
    ASSERT_NE(header, nullptr);
    // Anna alone has three marks here, which does not yet close the target for the whole board.
    EXPECT_FALSE(header->getChildByName("line")->isVisible());
    dart("T20");
    // Ben's dart must also redraw Anna's column, whose picture changes from kThree to kClosed
    // although she threw nothing.
    EXPECT_EQ(mark(0, "20"), kClosed);
    EXPECT_EQ(mark(1, "20"), kClosed);
    EXPECT_EQ(dynamic_cast<ui::Text*>(header)->getTextColor(), kGrey);
    EXPECT_TRUE(header->getChildByName("line")->isVisible());
    rules()->reThrowDart(); // restores the turn's start: 20 open again for Ben
    EXPECT_EQ(mark(1, "20"), kNone);
    EXPECT_EQ(dynamic_cast<ui::Text*>(header)->getTextColor(), kWhite);
    EXPECT_FALSE(header->getChildByName("line")->isVisible());
    dart("T20");
    // Redraws the board without a new dart, so the closed look has to come from the stored marks
    // and match what the dart's own update drew.
    screen()->updataAllScoreArea();
    EXPECT_EQ(mark(0, "20"), kClosed);
    EXPECT_TRUE(header->getChildByName("line")->isVisible());
}

TEST_F(CricketScreen, BullAndTripleEffects)
{
    startGame(CRICKET_STANDARD);
    dart("SB");
    EXPECT_EQ(text(L::kFirstDart), "S-B");
    EXPECT_EQ(colour(L::kFirstDart), kGold);
    ASSERT_NE(screen()->getChildByName("Bull"), nullptr);
    EXPECT_FLOAT_EQ(screen()->getChildByName("Bull")->getScale(), 3.0f);
    step(1.5);
    dart("DB");
    EXPECT_EQ(colour(L::kSecondDart), kRed);
    // This is 2.5 s after the first bull and 1.0 s after the second. Had the first effect's 2 s
    // timer kept running, it would have removed the new effect by now.
    step(1.0);
    ASSERT_NE(screen()->getChildByName("Bull"), nullptr) << "the inner bull's effect has its own 2 s";
    step(1.1);
    EXPECT_EQ(screen()->getChildByName("Bull"), nullptr);
    dart("T20");
    ASSERT_NE(screen()->getChildByName("Bull"), nullptr);
    EXPECT_FLOAT_EQ(screen()->getChildByName("Bull")->getScale(), 2.0f);
    boardChange();
    // No frame is run between the button and this check, so the removal has to happen within the
    // change itself.
    EXPECT_EQ(screen()->getChildByName("Bull"), nullptr) << "a change of player removes it at once";
}

TEST_F(CricketScreen, TheComboDisplayRevealsItsDartsAndGoes)
{
    startGame(CRICKET_STANDARD);
    darts({"T20", "T20"});
    // Drops the sounds of the first two darts, so the search at the end covers only the third dart
    // and what follows.
    sounds();
    dart("T20");
    CricketComboLayer* combo = findBelow<CricketComboLayer>(bar());
    ASSERT_NE(combo, nullptr);
    frames(1);
    auto view = [&](const char* name) { return ui::lookupNode(combo->getChildByName("Panel"), name); };
    EXPECT_EQ(dynamic_cast<ui::ImageView*>(view("combo1"))->getRenderFile(), "Res/cricket/cricket_big_3count.png");
    // Each row lies between two reveals. The times count from the third dart, so the loop steps by
    // the differences: 0.1, 0.2, 0.6 and 0.8 s.
    const struct
    {
        float at; // seconds since the third dart
        bool shown[3];
    } checks[] = {{0.1f, {false, false, false}},
                  {0.3f, {true, false, false}},
                  {0.9f, {true, true, false}},
                  {1.7f, {true, true, true}}};
    float now = 0;
    for (const auto& c : checks)
    {
        step(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_EQ(view("combo1")->isVisible(), c.shown[0]);
        EXPECT_EQ(view("combo2")->isVisible(), c.shown[1]);
        EXPECT_EQ(view("combo3")->isVisible(), c.shown[2]);
    }
    // Brings the time to 2.2 s. The layer is freed by then, so it is searched for again, and
    // neither combo nor view may be used from here on.
    step(0.5f);
    EXPECT_EQ(findBelow<CricketComboLayer>(bar()), nullptr) << "gone 2.1 s after it came";
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/5count3_3sound.mp3"), played.end());
}

TEST_F(CricketScreen, TheAwardVideoFollowsAfterATenthAndTheChangeStopsIt)
{
    startGame(CRICKET_STANDARD);
    darts({"T20", "T20", "T20"});
    EXPECT_EQ(bar()->getChildByName("VideoPlayer"), nullptr);
    step(0.15);
    ASSERT_NE(bar()->getChildByName("VideoPlayer"), nullptr);
    boardChange();
    frames(1);
    EXPECT_EQ(bar()->getChildByName("VideoPlayer"), nullptr);
}

TEST_F(CricketScreen, SpoilersShowThreeMarksAndTheirMarker)
{
    startGame(CRICKET_CUT_THROAT, {"Anna", "Ben", "Cleo"});
    // Totals and marks are written directly instead of being thrown. The S1 below scores no mark
    // and only makes the rules work out the spoilers from this state.
    Context::mPlayerList[1].total_Score = 10;
    Context::mPlayerList[2].total_Score = 20;
    for (int target : OpenArea::kTargets)
        rules()->getAreaList()[1].getAreaCount(target) = 3;
    dart("S1");
    // The list holds the indexes 0 and 1. Cleo, index 2, is not in it, and hers is the marker that
    // shows.
    EXPECT_EQ(rules()->getCantThrowList(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(board()->getChildByName("spoilerp2")->isVisible());
    EXPECT_FALSE(board()->getChildByName("spoilerp1")->isVisible());
    // Cleo has thrown nothing and was given no marks, so these three come from her being a
    // spoiler.
    EXPECT_EQ(mark(2, "bull"), kThree);
}

TEST_F(CricketScreen, TheRoundCounterWithAndWithoutALimit)
{
    // With a single player each change of turn begins a new round, so eleven changes lead from
    // round 1 to round 12.
    startGame(CRICKET_STANDARD, {"Anna"});
    rules()->setTotalRound(INT_MAX);
    for (int i = 0; i < 11; ++i)
        boardChange();
    EXPECT_EQ(text(L::kRoundCount), "12/MAX");
    rules()->setTotalRound(20);
    // Setting the limit must rewrite the counter at once, as no frame is run in between.
    EXPECT_EQ(text(L::kRoundCount), "12/20");
    EXPECT_EQ(text(L::kRoundTitleText), "Round 12");
    // The list has scrolled so that its fifth row is the current round: 12 - 4 = 8 for the first.
    EXPECT_EQ(text("Panel_3/Round_title/#0"), "R8");
    EXPECT_EQ(text("Panel_3/Round_title/#4"), "R12");
}

TEST_F(CricketScreen, OneErrorBoxAtATimeAndItsOkLetsDartsIn)
{
    startGame(CRICKET_STANDARD);
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    int boxes = 0;
    for (Node* child : screen()->getChildren())
        boxes += child->getName() == AlertDailogLayer::kName ? 1 : 0;
    EXPECT_EQ(boxes, 1);
    dart("S20");
    // The host accepts the dart, but the open box keeps it from scoring.
    EXPECT_EQ(rules()->getAreaList()[0].getAreaCount(20), 0);
    step(0.5); // the box pops in
    Node* box = screen()->getChildByName(AlertDailogLayer::kName);
    ASSERT_TRUE(tap(ui::findNode<ui::Button>(box->getChildByName(layouts::AlertDailogLayer::kRoot),
                                             layouts::AlertDailogLayer::kButtonOk)));
    frames(1);
    dart("S20");
    // One mark and not two: the dart thrown under the box is dropped, not held back for later.
    EXPECT_EQ(rules()->getAreaList()[0].getAreaCount(20), 1);
}

TEST_F(CricketScreen, TheEndOpensTheResultsOfItsKindTwoSecondsLater)
{
    for (CricketGameType type : {CRICKET_STANDARD, CRICKET_CUT_THROAT})
    {
        startGame(type, {"Anna"});
        for (int target : OpenArea::kTargets)
            rules()->getAreaList()[0].getAreaCount(target) = 3;
        // The bull is left one mark short, so a single SB closes the last target and ends the
        // game.
        rules()->getAreaList()[0].getAreaCount(25) = 2;
        dart("SB");
        ASSERT_NE(screen()->getChildByName("GameEnd"), nullptr);
        // 1.9 s and then 2.1 s in all enclose the two-second wait before the results.
        step(1.9);
        EXPECT_NE(screen(), nullptr);
        step(0.2);
        frames(2);
        EXPECT_EQ(screen(), nullptr);
        Scene* running = director()->getRunningScene();
        ASSERT_FALSE(running->getChildren().empty());
        EXPECT_EQ(running->getChildren().front()->getTypeName(), "EndGameScene");
    }
}

// The winning third dart brings the change button in; the end must take it away again, with its pulse and
// the automatic change, as in the other games, instead of leaving it pulsing over the finished game.
TEST_F(CricketScreen, TheEndStopsTheChangeButton)
{
    UserDefault::getInstance()->setBoolForKey("AutoChange", true);
    startGame(CRICKET_STANDARD, {"Anna", "Ben"});
    for (int target : OpenArea::kTargets)
        rules()->getAreaList()[0].getAreaCount(target) = 3;
    // With the bull at 0 it takes all three SB to close it, so the same dart completes the turn
    // and wins the game.
    rules()->getAreaList()[0].getAreaCount(25) = 0;
    darts({"SB", "SB", "SB"});
    ASSERT_TRUE(rules()->IsGameOver());
    // Longer than the button's 0.5 s entrance and shorter than the 2 s to the results, so the bar
    // still exists to be examined.
    step(1.0);
    auto* change = ui::findNode<ui::Button>(bar()->getChildByName(layouts::ZeroOneGameControlLayer::kRoot),
                                            layouts::ZeroOneGameControlLayer::kBtnChange);
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(change->isVisible());
    EXPECT_FALSE(bar()->isScheduled(&GameControllLayerBase::changeBtnAnimation));
    EXPECT_FALSE(bar()->isScheduled(&GameControllLayerBase::runAutoChangePlayer));
}

TEST_F(CricketScreen, TheAutomaticChangePassesTheTurnButNeverAfterTheEnd)
{
    UserDefault::getInstance()->setBoolForKey("AutoChange", true);
    startGame(CRICKET_STANDARD);
    darts({"S20", "S20", "S20"});
    // The change is due 0.5 + 5.0 = 5.5 s after the third dart: at 5.45 s Anna is still up, at
    // 5.55 s it is Ben's turn.
    step(5.45);
    EXPECT_EQ(rules()->getNowPlayer(), 0);
    step(0.1);
    EXPECT_EQ(rules()->getNowPlayer(), 1) << "5.0 s after the button's 0.5 s entrance";

    // The board's change button ends the last round while the automatic change is still pending: when
    // it fires, before the results open, it must not open a turn past the end.
    startGame(CRICKET_STANDARD, {"Anna"});
    rules()->setTotalRound(1);
    darts({"S20", "S20", "S20"});
    step(4.0);
    boardChange();
    ASSERT_TRUE(rules()->IsGameOver());
    // Taken after the end has stored its scores, so any growth from here on could only come from
    // the late automatic change.
    const size_t saved = Context::mPlayerList[0].roundScores.size();
    // Reaches 5.6 s after the third dart, past the 5.5 s at which the change is due, but only 1.6
    // s after the end, before the results open at 2 s.
    step(1.6);
    EXPECT_NE(screen(), nullptr) << "still before the results";
    EXPECT_EQ(rules()->getPlayerRoundList(0).size(), 1u);
    EXPECT_EQ(Context::mPlayerList[0].roundScores.size(), saved);
    // Ending the last round leaves the counter one past the limit of 1; it must not move any
    // further.
    EXPECT_EQ(rules()->getNowRound(), 2);
}

} // namespace
