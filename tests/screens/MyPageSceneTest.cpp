// The my page against the real database file: the owner's figures, averages, rating and radar chart; the
// rankings' columns, formats and ties; the tabs; and the guest and owner dialogs opened from it.
#include "players/MyPageScene.h"
#include "core/MyResources.h"
#include "core/MyUtility.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "host/Host.h"
#include "layouts/MaserInfoLayerLayout.h"
#include "layouts/MyPageSceneLayout.h"
#include "layouts/OtherInfoLayerLayout.h"
#include "layouts/PlayerDialogLayout.h"
#include "players/DailogCreatGuestPlayerLayer.h"
#include "players/DailogEditGusetNameLayer.h"
#include "players/DailogEditPlayerNameLayer.h"
#include "players/MasterInfoLayer.h"
#include "players/OtherInfoLayer.h"
#include "support/DatabaseScreenTest.h"
#include "ui/FindNode.h"
#include "ui/ListView.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
namespace M = layouts::MaserInfoLayer;
namespace O = layouts::OtherInfoLayer;
namespace P = layouts::MyPageScene;

namespace
{

// Checks the page against a database that each test fills first: figures go in through SqlUtil,
// openPage builds the scene from them, and labels, ranking rows, shapes and positions are then
// read from the node tree. The order matters, because figures saved after the page is built do not
// show on their own; a test opens the page again or goes through a dialog whose callback rebuilds
// the rankings. The helpers find their nodes from the running scene at each call, so they stay
// valid after the scene is replaced, while node pointers kept by a test do not.
class MyPage : public darts_test::DatabaseScreenTest
{
protected:
    // Two frames let the scene change take effect before nodes are looked up. Reading the sounds
    // also empties their list, so the last call drops what opening the page played and a later
    // check sees only the test's own sounds.
    void openPage()
    {
        director()->replaceScene(MyPageScene::createScene());
        frames(2);
        sounds();
    }
    // Relies on the page layer being the scene's first child. The owner's layer and the rankings
    // are direct children of the root found here.
    Node* pageRoot() const { return scene()->getChildren().front()->getChildByName(P::kRoot); }
    Node* master() const { return pageRoot()->getChildByName(MasterInfoLayer::kName); }
    auto* others() const { return dynamic_cast<OtherInfoLayer*>(pageRoot()->getChildByName(OtherInfoLayer::kName)); }
    Node* inMaster(const char* path) const { return ui::findNode<Node>(master()->getChildByName(M::kRoot), path); }
    Node* inOthers(const char* path) const { return ui::findNode<Node>(others()->getChildByName(O::kRoot), path); }
    std::string masterText(const char* path) const { return inMaster(path)->getDescriptionText(); }
    ui::ListView* ranking() const { return dynamic_cast<ui::ListView*>(inOthers(O::kListViewInfo)); }

    // Each ranking row as "rank name value".
    std::vector<std::string> rows() const
    {
        // Rows are read in list order, so comparing the result checks the sorting as well as the
        // texts.
        std::vector<std::string> out;
        for (ui::Widget* row : ranking()->getItems())
            out.push_back(ui::findNode<Node>(row, O::kRowRank)->getDescriptionText() + " " +
                          ui::findNode<Node>(row, O::kRowName)->getDescriptionText() + " " +
                          ui::findNode<Node>(row, O::kRowValue)->getDescriptionText());
        return out;
    }
    // A touch that begins and ends on the node, where it may be a list's item that takes no touch itself.
    void touch(Node* node)
    {
        press(centreOf(node));
        release(centreOf(node));
    }
    // Opens the choice by the title, picks an entry and expects the list to close at once. A
    // failed ASSERT here leaves only this helper, not the calling test, which then goes on with
    // the old column.
    void chooseColumn(int column)
    {
        ASSERT_TRUE(tap(inOthers(O::kTextValue)));
        auto* choice = dynamic_cast<ui::ListView*>(inOthers(O::kListViewSelectlist));
        ASSERT_TRUE(choice->isVisible());
        // An entry such as column 12 may lie outside the visible part of the list. Bringing its
        // middle to the middle of the view lets the touch on its centre land inside the list.
        choice->jumpToItem(column, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
        frames(1);
        touch(choice->getItem(column));
        EXPECT_FALSE(choice->isVisible());
        step(0.05);
    }
    // The dialog of the given class laid over the layer, if one is.
    template <class Dialog>
    static Dialog* dialogOn(Node* layer)
    {
        // Only direct children are searched and the first match wins. A null result is also used
        // to show that a dialog has closed.
        for (Node* child : layer->getChildren())
            if (auto* dialog = dynamic_cast<Dialog*>(child))
                return dialog;
        return nullptr;
    }
    static Node* inDialog(Node* dialog, const char* path)
    {
        return ui::findNode<Node>(dialog->getChildByName(layouts::PlayerDialog::kRoot), path);
    }
};

// The arguments are bare numbers told apart by position: counts(10, 0, 0, 0, 20) sets HT to 10 and
// WH to 20, and leaves the rest at 0.
Glory counts(int ht, int ton80, int highTon, int lowTon, int wh, int titb = 0, int tiab = 0)
{
    Glory g;
    g.HT = ht;
    g.Ton80 = ton80;
    g.HighTon = highTon;
    g.LowTon = lowTon;
    g.WH = wh;
    g.TITB = titb;
    g.TIAB = tiab;
    return g;
}

TEST_F(MyPage, TheOwnersFiguresAveragesAndRating)
{
    // Zeros do not count as games in an average: 0, 30, 0, 40 gives 70 / 2 = 35.00, not 70 / 4 =
    // 17.50. With no value above 0 the label is a plain "0" without decimals.
    const struct
    {
        const char* what;
        std::vector<float> ppd, mpr;
        const char* ppdText;
        const char* mprText;
        // The expected rating comes from the same function the production code offers, fed with
        // the right averages. It therefore checks which averages reach the label; the check after
        // the loop pins one rating as a fixed text.
        std::string rating;
    } cases[] = {
        {"no history", {}, {}, "0", "0", MyUtility::getRankingText(0, 0)},
        {"zeros only", {0, 0}, {0}, "0", "0", MyUtility::getRankingText(0, 0)},
        {"30 and 40 among zeros", {0, 30, 0, 40}, {}, "35.00", "0", MyUtility::getRankingText(35, 0)},
        {"both averages", {20.5f}, {2, 3}, "20.50", "2.50", MyUtility::getRankingText(20.5f, 2.5f)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case needs an empty database, or the values of the case before would enter its
        // averages. Clearing the pointer first removes the old directory before the new one is
        // made; a direct assignment would create the new one while the old still existed. Only
        // then may the database be set up again.
        dir_ = nullptr;
        dir_ = std::make_unique<darts_test::TempWritableDir>();
        SqlUtil::init();
        ASSERT_TRUE(SqlUtil::insertMaster("Olga", ""));
        for (float v : c.ppd)
            SqlUtil::savePPDbyName(v, "Olga");
        for (float v : c.mpr)
            SqlUtil::saveMPRbyName(v, "Olga");
        openPage();
        EXPECT_EQ(masterText(M::kTextPPR), c.ppdText);
        EXPECT_EQ(masterText(M::kTextMPR), c.mprText);
        EXPECT_EQ(masterText(M::kTextRanking), c.rating);
    }
    EXPECT_EQ(MyUtility::getRankingText(0, 0), "1") << "the class of no points per dart";
}

TEST_F(MyPage, TheOwnersCountsAndScores)
{
    ASSERT_TRUE(SqlUtil::insertMaster("Olga", ""));
    // Every figure in this test is different, so a label filled from the wrong column cannot pass
    // by chance.
    SqlUtil::saveGlorybyName(counts(1, 2, 3, 4, 5, 6, 7), "Olga");
    SqlUtil::saveSBullbyName(8, "Olga");
    SqlUtil::saveDBullbyName(9, "Olga");
    SqlUtil::saveCountUpScorebyName(812, "Olga");
    SqlUtil::saveCCountUpScorebyName(640, "Olga");
    openPage();
    const std::pair<const char*, const char*> expected[] = {
        {M::kTextHT, "1"},    {M::kTextTon80, "2"},     {M::kTextHighTon, "3"},    {M::kTextLowTon, "4"},
        {M::kTextWH, "5"},    {M::kTextITB, "6"},       {M::kTextIAB, "7"},        {M::kTextSbull, "8"},
        {M::kTextDbull, "9"}, {M::kTextCountUp, "812"}, {M::kTextCCountUp, "640"},
    };
    for (const auto& [path, text] : expected)
        EXPECT_EQ(masterText(path), text) << path;
    EXPECT_EQ(masterText(M::kTextName), "Olga");
}

// Looks at direct children only and skips those of other kinds, so the layout's own nodes in the
// area do not count as shapes.
std::vector<DrawNode*> shapesIn(Node* area)
{
    std::vector<DrawNode*> out;
    for (Node* child : area->getChildren())
        if (auto* shape = dynamic_cast<DrawNode*>(child))
            out.push_back(shape);
    return out;
}

TEST_F(MyPage, TheRadarChartForSomeCountsAndForNone)
{
    ASSERT_TRUE(SqlUtil::insertMaster("Olga", ""));
    openPage();
    EXPECT_TRUE(shapesIn(inMaster(M::kPolygon)).empty()) << "all counts 0: no shape to draw";

    SqlUtil::saveGlorybyName(counts(10, 0, 0, 0, 20), "Olga");
    SqlUtil::saveDBullbyName(5, "Olga");
    // The chart is drawn from the counts read when the page is built, so the page has to be opened
    // again to show the new ones.
    openPage();
    const std::vector<DrawNode*> shapes = shapesIn(inMaster(M::kPolygon));
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_EQ(shapes[0]->getPolygons().size(), 1u);
    // The centre is (307, 307), and counts of 0 stay on it. DB is 5 / 20 = 0.25, giving x = 307 +
    // 153 * 0.25 = 345.25 and y = 307 - 38.25 * sqrt(3), about 240.75. HT is 10 / 20 = 0.5, giving
    // x = 307 + 307 * 0.5 = 460.5.
    const DrawNode::Polygon& polygon = shapes[0]->getPolygons()[0];
    // White horses set the scale (20) without an axis: HT lies half way out, DB a quarter.
    const std::vector<Vec2> expected = {{307, 307}, {345.25f, 240.75f}, {460.5f, 307},
                                        {307, 307}, {307, 307},         {307, 307}};
    ASSERT_EQ(polygon.vertices.size(), expected.size());
    // The y values get a wider tolerance because 240.75 is rounded from about 240.749, too far off
    // for a float equality check. The unrounded formula is checked after the loop.
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_FLOAT_EQ(polygon.vertices[i].x, expected[i].x) << i;
        EXPECT_NEAR(polygon.vertices[i].y, expected[i].y, 0.005) << i;
    }
    EXPECT_FLOAT_EQ(polygon.vertices[1].y, static_cast<float>(307 - 153 * 0.25f * std::sqrt(3.0)));
    EXPECT_EQ(polygon.fill, (Color4F{1, 0.5f, 0, 0.85f}));
    EXPECT_EQ(polygon.border, polygon.fill);
    EXPECT_FLOAT_EQ(polygon.borderWidth, 1);
}

TEST_F(MyPage, TheRankingsColumnsFormatsAndTies)
{
    ASSERT_TRUE(SqlUtil::insertMaster("Olga", ""));
    for (const char* name : {"Anna", "Ben", "Carl"})
        ASSERT_TRUE(SqlUtil::insertGuest(name, ""));
    // Ben's average leaves out the 0: (30 + 41) / 2 = 35.50.
    SqlUtil::savePPDbyName(30, "Ben");
    SqlUtil::savePPDbyName(0, "Ben");
    SqlUtil::savePPDbyName(41, "Ben");
    SqlUtil::saveMPRbyName(2.5f, "Carl");
    // Anna and Carl get the same count on purpose, to show that a tie still takes two ranks.
    SqlUtil::saveGlorybyName(counts(3, 0, 0, 0, 0), "Anna");
    SqlUtil::saveGlorybyName(counts(3, 0, 0, 0, 0), "Carl");
    // This would be the highest PPD of all, so the owner would head the list if she were ranked.
    SqlUtil::savePPDbyName(99, "Olga");
    openPage();
    EXPECT_EQ(others()->getPosition(), Vec2(1920, 540)) << "the rankings wait right of the screen";

    // The owner is never ranked; a guest with no value above 0 shows 0.00; equal values rank 1 and 2 in the
    // order the database gives.
    EXPECT_EQ(inOthers(O::kTextValue)->getDescriptionText(), "PPD");
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 Ben 35.50", "2 Anna 0.00", "3 Carl 0.00"}));

    // The last case goes back to column 0, so the rows must also return from whole numbers to two
    // decimals and to the first order.
    const struct
    {
        int column;
        const char* title;
        std::vector<std::string> rows;
    } columns[] = {
        {1, "MPR", {"1 Carl 2.50", "2 Anna 0.00", "3 Ben 0.00"}},
        {4, "Hat Trick", {"1 Anna 3", "2 Carl 3", "3 Ben 0"}},
        {12, "D-Bull", {"1 Anna 0", "2 Ben 0", "3 Carl 0"}},
        {0, "PPD", {"1 Ben 35.50", "2 Anna 0.00", "3 Carl 0.00"}},
    };
    for (const auto& c : columns)
    {
        SCOPED_TRACE(c.title);
        chooseColumn(c.column);
        EXPECT_EQ(others()->getColumnIndex(), c.column);
        EXPECT_EQ(inOthers(O::kTextValue)->getDescriptionText(), c.title);
        EXPECT_EQ(rows(), c.rows);
    }
    // A row's value is no way into the column choice, unlike the title's.
    auto* value = dynamic_cast<ui::Widget*>(ui::findNode<Node>(ranking()->getItem(0), O::kRowValue));
    EXPECT_FALSE(value->isEnabled());
}

TEST_F(MyPage, TheValueFormatsOfTheColumns)
{
    // Columns 0 and 1 round to two decimals, so 2.456 becomes 2.46. The other columns tried here
    // cut the fraction off: 812.9 becomes 812 and 3.999 becomes 3, not 4. Zero follows its
    // column's format too.
    const struct
    {
        int column;
        float value;
        const char* shown;
    } cases[] = {
        {0, 35.5f, "35.50"}, {1, 2.456f, "2.46"}, {0, 0, "0.00"}, {2, 812.9f, "812"}, {10, 3.999f, "3"}, {12, 0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OtherInfoLayer::formatValue(c.column, c.value), c.shown) << c.column << " " << c.value;
}

TEST_F(MyPage, TheTabsSlideInTurn)
{
    openPage();
    const Size visible = Director::getInstance()->getVisibleSize();
    auto* personal = ui::findNode<ui::Widget>(pageRoot(), P::kButtonPersonal);
    auto* otherTab = ui::findNode<ui::Widget>(pageRoot(), P::kButtonOtherInfo);
    EXPECT_EQ(master()->getPosition(), Vec2(0, visible.height / 2));

    ASSERT_TRUE(tap(otherTab));
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/selectmodedemo.mp3"});
    // The two tabs swap their enabled state right after the tap, not when the slide has ended.
    EXPECT_FALSE(otherTab->isEnabled());
    EXPECT_TRUE(personal->isEnabled());
    // Halfway through, the rankings must lie strictly between their two resting places, so a jump
    // straight to the end fails. By 0.55 seconds both layers have arrived, the owner's one screen
    // width to the left.
    step(0.25);
    EXPECT_GT(others()->getPosition().x, 0);
    EXPECT_LT(others()->getPosition().x, visible.width);
    step(0.3);
    EXPECT_EQ(others()->getPosition(), Vec2(0, visible.height / 2));
    EXPECT_EQ(master()->getPosition(), Vec2(-visible.width, visible.height / 2));

    // The tab on show is disabled: a touch on it does nothing.
    EXPECT_FALSE(tap(otherTab));
    EXPECT_TRUE(sounds().empty());

    ASSERT_TRUE(tap(personal));
    step(0.55);
    EXPECT_EQ(master()->getPosition(), Vec2(0, visible.height / 2));
    EXPECT_EQ(others()->getPosition(), Vec2(visible.width, visible.height / 2));
    EXPECT_FALSE(personal->isEnabled());
    EXPECT_TRUE(otherTab->isEnabled());
}

TEST_F(MyPage, TheBackButtonsEffectEveryFiveSeconds)
{
    // The animation is loaded before the page opens, so that it is there when the page starts the
    // effect.
    MyResources::loadBtnAnimation();
    openPage();
    Node* back = ui::findNode<Node>(pageRoot(), P::kButtonBack);
    // The button's own children are counted first, so the effect shows up as exactly one more.
    const size_t plain = back->getChildren().size();
    step(4.9);
    EXPECT_EQ(back->getChildren().size(), plain);
    step(0.2);
    EXPECT_EQ(back->getChildren().size(), plain + 1);
    // By now 15.1 seconds have passed, so further effects have had time to start. The check allows
    // for none as well, since the last one may have ended.
    step(10.0);
    EXPECT_LE(back->getChildren().size(), plain + 1) << "at most one effect at a time";
}

// A guest made, renamed and deleted from the rankings: each dialog's callback rebuilds them.
TEST_F(MyPage, TheGuestDialogsRebuildTheRanking)
{
    ASSERT_TRUE(SqlUtil::insertMaster("Olga", ""));
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", ""));
    openPage();
    // The rankings start right of the screen, so they must slide in completely before anything on
    // them can be tapped.
    ASSERT_TRUE(tap(ui::findNode<Node>(pageRoot(), P::kButtonOtherInfo)));
    step(0.55);

    ASSERT_TRUE(tap(inOthers(O::kButtonAddNew)));
    step(0.25);
    auto* creator = dialogOn<DailogCreatGuestPlayerLayer>(others());
    ASSERT_NE(creator, nullptr);
    dynamic_cast<ui::TextField*>(inDialog(creator, layouts::PlayerDialog::kEditText))->setString("Zed");
    ASSERT_TRUE(tap(inDialog(creator, layouts::PlayerDialog::kButtonOk)));
    frames(1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 Anna 0.00", "2 Zed 0.00"}));

    // Row 1 is the new guest. Finding "Zed" in the field shows that the touched row led to its own
    // player and not to the first one.
    touch(ranking()->getItem(1));
    step(0.25);
    auto* editor = dialogOn<DailogEditGusetNameLayer>(others());
    ASSERT_NE(editor, nullptr);
    auto* field = dynamic_cast<ui::TextField*>(inDialog(editor, layouts::PlayerDialog::kEditText));
    EXPECT_EQ(field->getString(), "Zed");
    field->setString("Zoe");
    ASSERT_TRUE(tap(inDialog(editor, layouts::PlayerDialog::kButtonOk)));
    frames(1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 Anna 0.00", "2 Zoe 0.00"}));

    touch(ranking()->getItem(0));
    step(0.25);
    editor = dialogOn<DailogEditGusetNameLayer>(others());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(tap(inDialog(editor, layouts::PlayerDialog::kButtonDelete)));
    step(0.25);
    // The delete button only opens a confirmation box, laid over the editor as its last child. The
    // guest goes once that box's OK is tapped.
    Node* box = editor->getChildren().back();
    ASSERT_TRUE(tap(ui::findNode<Node>(box->getChildByName("Layer"), "dailog/Button_ok")));
    frames(1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 Zoe 0.00"})) << "the ranks below move up";
    EXPECT_EQ(dialogOn<DailogEditGusetNameLayer>(others()), nullptr);
}

// Renaming the owner shows at once; the counts stay as drawn.
TEST_F(MyPage, TheOwnerEditorRenamesAtOnce)
{
    ASSERT_TRUE(SqlUtil::insertMaster("Olga", ""));
    openPage();
    ASSERT_TRUE(tap(inMaster(M::kTextName)));
    step(0.25);
    auto* editor = dialogOn<DailogEditPlayerNameLayer>(master());
    ASSERT_NE(editor, nullptr);
    auto* field = dynamic_cast<ui::TextField*>(inDialog(editor, layouts::PlayerDialog::kEditText));
    EXPECT_EQ(field->getString(), "Olga");
    field->setString("Olivia");
    // The count is written before OK is tapped, yet the HT label is still expected to read 0
    // afterwards: the rename refreshes the name alone.
    SqlUtil::saveGlorybyName(counts(4, 0, 0, 0, 0), "Olivia");
    ASSERT_TRUE(tap(inDialog(editor, layouts::PlayerDialog::kButtonOk)));
    frames(1);
    EXPECT_EQ(masterText(M::kTextName), "Olivia");
    // The stored name is checked besides the label, so a rename that changed only the screen would
    // fail.
    EXPECT_EQ(SqlUtil::getMyName(), "Olivia");
    EXPECT_EQ(masterText(M::kTextHT), "0");
}

} // namespace
