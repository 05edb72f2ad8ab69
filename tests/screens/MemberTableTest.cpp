// The member strip's adapter: a card per member of its own list, cells reused with exactly one picture
// node, the busy mark, and a touched card reported with the member the adapter holds.
#include "layouts/online_room_userinfo_LayerLayout.h"
#include "online/client/BattleUser.h"
#include "online/client/NetSprite.h"
#include "online/lobby/TableViewAdapterLayer.h"
#include "online/lobby/TableViewOnClickListener.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/FindNode.h"
#include "ui/TableView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::online_room_userinfo_Layer;

namespace
{

// Runs the adapter together with a real horizontal table: each test hands it members, calls
// reloadData so that the table asks for cells again, then reads the cards back from the node tree
// or taps them. A card's list index is one less than its member's id in the lists built here, and
// most expected texts rest on that. The fixture owns the adapter, which serves the table both as
// data source and as delegate, so it has to outlive the table's time on the scene.
std::shared_ptr<BattleUser> member(int id, bool busy = false)
{
    auto m = std::make_shared<BattleUser>(id, busy);
    m->setNickName("member" + std::to_string(id));
    m->setLang(id % 2 ? "JP" : "US");
    m->setHeadIcon("face_" + std::to_string(id) + ".jpg");
    return m;
}

// Ids start at 1 and only id 2 is busy, so index 1 is the one card of such a list that should show
// the busy mark.
std::vector<std::shared_ptr<BattleUser>> members(int count)
{
    std::vector<std::shared_ptr<BattleUser>> list;
    for (int id = 1; id <= count; ++id)
        list.push_back(member(id, id == 2));
    return list;
}

struct Clicks : TableViewOnClickListener
{
    virtual ~Clicks() = default;
    std::vector<std::pair<int, std::string>> seen;
    // A null member is recorded as the text "null", so a wrong report fails the comparison instead
    // of crashing the test.
    void onClickListener(int index, BattleUser* m) override { seen.emplace_back(index, m ? m->getName() : "null"); }
};

class MemberTableTest : public darts_test::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        dir_ = std::make_unique<darts_test::TempWritableDir>();
        // With cards 300 wide, a view of 1700 holds five whole cards and part of a sixth, so three
        // members fit without scrolling and twenty do not.
        table = ui::TableView::create(&adapter, Size(1700, 450));
        table->setDelegate(&adapter);
        table->setDirection(ui::ScrollView::Direction::HORIZONTAL);
        table->setAnchorPoint(Vec2(0, 0));
        table->setPosition(Vec2(151, 90));
        show(table);
    }
    // The table leaves the scene first, while the adapter it points to still exists. The writable
    // directory goes last, after the base fixture has ended the screen.
    void TearDown() override
    {
        table->removeFromParent();
        ScreenTest::TearDown();
        dir_.reset();
    }
    // Gives null when the table has no cell for the index. nameOn passes the result on unchecked,
    // so call it only for a card in view.
    Node* card(ssize_t idx) const
    {
        ui::TableViewCell* cell = table->cellAtIndex(idx);
        return cell ? cell->getChildByName(L::kPanel) : nullptr;
    }
    std::string nameOn(ssize_t idx) const { return textOf(ui::lookupNode(card(idx), L::kTextName), L::kTextName); }

    std::unique_ptr<darts_test::TempWritableDir> dir_;
    TableViewAdapterLayer adapter;
    ui::TableView* table = nullptr;
};

TEST_F(MemberTableTest, CardsCountAndSizeFollowTheAdaptersOwnList)
{
    table->reloadData();
    EXPECT_TRUE(table->getVisibleCells().empty()) << "an empty list gives no cells";

    std::vector<std::shared_ptr<BattleUser>> list = members(3);
    adapter.setDataSource(list);
    list.pop_back(); // the caller's list changes; the adapter keeps its copy
    table->reloadData();
    EXPECT_EQ(adapter.numberOfCellsInTableView(table), 3);
    // Two cards of 300 lie before index 2, hence 600.
    EXPECT_EQ(table->offsetFromIndex(2), Vec2(600, 0));
    EXPECT_EQ(adapter.tableCellSizeForIndex(table, 2), Size(300, 447));
    EXPECT_EQ(nameOn(2), "member3");
    EXPECT_EQ(card(0)->getContentSize(), Size(300, 447));
}

TEST_F(MemberTableTest, AReusedCellHoldsOnePictureNodeAndTheBusyMarkOfItsMember)
{
    adapter.setDataSource(members(20));
    table->reloadData();
    // Kept only to compare addresses later, which shows whether a cell seen at the right end is
    // one of those first shown.
    std::vector<ui::TableViewCell*> first = table->getVisibleCells();
    // Scroll far enough that the first cells are put away and handed out again for later members.
    table->jumpToRight();
    int reused = 0;
    for (ui::TableViewCell* cell : table->getVisibleCells())
    {
        reused += std::count(first.begin(), first.end(), cell) > 0 ? 1 : 0;
        // At the right end the view covers 4300 to 6000 of the content, so the indexes start at
        // 14. No busy member is among them, and a cell that once showed member 2 must have lost
        // its mark.
        const ssize_t idx = cell->getIdx();
        SCOPED_TRACE(idx);
        Node* panel = cell->getChildByName(L::kPanel);
        ASSERT_NE(panel, nullptr);
        Node* holder = ui::lookupNode(panel, L::kImageDef);
        // Filling a cell again must replace the old picture node; adding another would make this
        // count grow with each reuse.
        ASSERT_EQ(holder->getChildren().size(), 1u);
        auto* picture = dynamic_cast<NetSprite*>(holder->getChildByName("image_icon"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getWantedFileName(), "face_" + std::to_string(idx + 1) + ".jpg");
        EXPECT_EQ(ui::lookupNode(panel, L::kPanelIsBattle)->isVisible(), idx + 1 == 2);
        EXPECT_EQ(nameOn(idx), "member" + std::to_string(idx + 1));
    }
    EXPECT_GT(reused, 0);

    // The same cell filled again for a busy member, then for a free one.
    auto busy = member(40, true);
    adapter.setDataSource({busy});
    table->reloadData();
    // Nodes are looked up again after each reload, as the table may hand out a different cell for
    // index 0.
    Node* holder = ui::lookupNode(card(0), L::kImageDef);
    EXPECT_EQ(holder->getChildren().size(), 1u);
    EXPECT_TRUE(ui::lookupNode(card(0), L::kPanelIsBattle)->isVisible());
    adapter.setDataSource({member(41)});
    table->reloadData();
    EXPECT_FALSE(ui::lookupNode(card(0), L::kPanelIsBattle)->isVisible());
    EXPECT_EQ(ui::lookupNode(card(0), L::kImageDef)->getChildren().size(), 1u);
}

TEST_F(MemberTableTest, ATouchedCardReportsTheMemberTheAdapterHolds)
{
    std::vector<std::shared_ptr<BattleUser>> list = members(3);
    adapter.setDataSource(list);
    table->reloadData();
    ASSERT_TRUE(tap(card(1))) << "no listener: nothing happens";

    Clicks clicks;
    // The adapter gets the address of a local object, so no tap may follow once this test body has
    // ended.
    adapter.setOnClickListener(&clicks);
    // Only the slot in the caller's vector changes. The adapter's copy still points to the old
    // member, so index 1 must report "member2" and not "member9".
    list[1] = member(9); // the caller's list changed since
    ASSERT_TRUE(tap(card(1)));
    ASSERT_TRUE(tap(card(2)));
    EXPECT_EQ(clicks.seen, (std::vector<std::pair<int, std::string>>{{1, "member2"}, {2, "member3"}}));
}

} // namespace
