// Scrolling containers: list view layout and selection, scroll view drag bounds and lookups, table view cell
// reuse with per-index sizes.
#include "fixtures/WidgetFixture.h"
#include "support/TestEnvironment.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/Text.h"

#include <set>

using namespace engine;
using namespace engine::ui;
using darts_test::Events;

namespace
{
const char* name(ListView::EventType type)
{
    return type == ListView::EventType::ON_SELECTED_ITEM_START ? "START" : "END";
}

class Lists : public darts_test::WidgetFixture
{
protected:
    // A vertical list 200 x 300 at (100, 100) with `count` items 200 x 100 named item0.., 10 apart.
    ListView* addList(int count, bool touchableItems)
    {
        auto* list = ListView::create();
        list->setContentSize(Size(200, 300));
        list->setPosition(Vec2(100, 100));
        list->setItemsMargin(10);
        list->setGravity(ListView::Gravity::CENTER_HORIZONTAL);
        for (int i = 0; i < count; ++i)
        {
            auto* item = ImageView::create();
            item->setContentSize(Size(200, 100));
            item->setName("item" + std::to_string(i));
            item->setTouchEnabled(touchableItems);
            record(item, item->getName());
            list->pushBackCustomItem(item);
        }
        list->addEventListener(
            [this](Ref* sender, ListView::EventType t)
            {
                events.push_back(std::string(name(t)) + ":" +
                                 std::to_string(static_cast<ListView*>(sender)->getCurSelectedIndex()));
            });
        scene->addChild(list);
        return list;
    }
};
} // namespace

TEST_F(Lists, ItemsStandFromTheTopWithTheirMarginAndGravity)
{
    ListView* list = addList(3, true);
    // 3 x 100 + 2 x 10 = 320 > 300: the inner container is 320 high and shows its top.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 320));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -20));
    // Anchors in the middle: centres at 320 - 50, 320 - 160, 320 - 270.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(100, 270));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(100, 160));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(100, 50));

    auto* narrow = ImageView::create();
    narrow->setContentSize(Size(50, 20));
    narrow->setAnchorPoint(Vec2(0, 0));
    list->insertCustomItem(narrow, 0);
    EXPECT_EQ(list->getIndex(narrow), 0);
    EXPECT_EQ(list->getIndex(list->getItem(1)), 1);
    EXPECT_EQ(narrow->getPosition(), Vec2(75, 330)); // centred across; its bottom at 350 - 20
    list->setGravity(ListView::Gravity::RIGHT);
    EXPECT_EQ(narrow->getPosition(), Vec2(150, 330));
}

TEST_F(Lists, TapOnAnItemSelectsItAndReportsStartThenEnd)
{
    for (bool touchable : {true, false})
    {
        SCOPED_TRACE(touchable ? "items take touches" : "items take none");
        scene->removeAllChildren();
        events.clear();
        ListView* list = addList(3, touchable);
        // Item 1 shows at y 100 + (-20) + 110 .. +210 = 190 .. 290.
        tap(Vec2(200, 240));
        EXPECT_EQ(list->getCurSelectedIndex(), 1);
        if (touchable)
            EXPECT_EQ(events, (Events{"START:1", "item1.BEGAN", "END:1", "item1.ENDED", "item1.click"}));
        else
            EXPECT_EQ(events, (Events{"START:1", "END:1"}));
    }
}

TEST_F(Lists, DragScrollsWithinTheBoundsAndEndsNoSelection)
{
    ListView* list = addList(6, true); // 6 x 100 + 5 x 10 = 650 high in a 300 view
    press(Vec2(200, 240));
    dragTo(Vec2(200, 390)); // up by 150: the content follows
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -350 + 150));
    release();
    EXPECT_EQ(events.front(), "START:1");
    EXPECT_EQ(events.back(), "item1.CANCELED");
    EXPECT_EQ(std::count(events.begin(), events.end(), "END:1"), 0);

    // Far past the end: the bottom item stops at the bottom edge.
    press(Vec2(200, 150));
    dragTo(Vec2(200, 1000));
    release();
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
    list->jumpToTop();
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -350));
    list->jumpToBottom();
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));

    // A small wobble is still a tap.
    list->jumpToTop();
    events.clear();
    press(Vec2(200, 340));
    dragTo(Vec2(205, 345), 3);
    release();
    EXPECT_EQ(events.back(), "item0.click");
    EXPECT_EQ(std::count(events.begin(), events.end(), "END:0"), 1);
}

TEST_F(Lists, ItemsScrolledOutOfTheViewCannotBeTouched)
{
    addList(6, true);
    // Item 3 lies at inner y 220 .. 320, on screen 100 - 350 + 220 = -30 .. 70: below the view.
    tap(Vec2(200, 50));
    EXPECT_TRUE(events.empty());
}

TEST_F(Lists, RemovedItemsLeaveTheListAndTheSelectionFollows)
{
    ListView* list = addList(4, true);
    tap(Vec2(200, 240)); // selects 1
    list->removeItem(0);
    EXPECT_EQ(list->getCurSelectedIndex(), 0);
    EXPECT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(0)->getName(), "item1");
    EXPECT_EQ(list->getItem(3), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);

    // An item that removes itself (from its own callback) is gone from the list; the rest close up.
    Widget* item = list->getItem(1);
    item->addTouchEventListener(
        [](Ref* sender, Widget::TouchEventType t)
        {
            if (t == Widget::TouchEventType::ENDED)
                static_cast<Widget*>(sender)->removeFromParent();
        });
    float y = list->getItem(2)->getPositionY();
    item->removeFromParent();
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getIndex(item), -1);
    frames(1);
    EXPECT_GT(list->getItem(1)->getPositionY(), y);

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300));
}

TEST_F(Lists, ScrollViewFindsItsChildrenThroughItsInnerContainer)
{
    auto* scroll = ScrollView::create();
    scroll->setName("ScrollView");
    scroll->setContentSize(Size(400, 300));
    auto* text = Text::create("0", "", 30);
    text->setName("Text_HT");
    text->setTag(5);
    scroll->addChild(text);
    auto* root = Node::create();
    root->addChild(scroll);

    EXPECT_EQ(scroll->getChildByName("Text_HT"), text);
    EXPECT_EQ(scroll->getChildByTag<Text>(5), text);
    EXPECT_EQ(scroll->getChildrenCount(), 1u);
    EXPECT_EQ(text->getParent(), scroll->getInnerContainer());
    EXPECT_EQ(findNode<Text>(root, "ScrollView/Text_HT"), text);
    EXPECT_EQ(findNode<Text>(root, "ScrollView/#5"), text);
    scroll->removeChildByName("Text_HT");
    EXPECT_EQ(scroll->getChildrenCount(), 0u);
}

TEST_F(Lists, ScrollToTopGetsThereInTheGivenTime)
{
    auto* scroll = ScrollView::create();
    scroll->setContentSize(Size(400, 300));
    scroll->setInnerContainerSize(Size(400, 1000));
    scene->addChild(scroll);
    scroll->jumpToBottom();
    scroll->scrollToTop(0.1f, true);
    step(0.05);
    float halfway = scroll->getInnerContainerPosition().y;
    EXPECT_LT(halfway, 0);
    EXPECT_GT(halfway, -700);
    step(0.05);
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -700));
    EXPECT_FALSE(scroll->isAutoScrolling());
}

namespace
{
// Cells 300 wide (index 2 takes no room), each holding a text with its index; counts what it made.
class Cards : public TableViewDataSource, public TableViewDelegate
{
public:
    Size tableCellSizeForIndex(TableView*, ssize_t idx) override { return idx == 2 ? Size(0, 0) : Size(300, 447); }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (cell)
            ++reused;
        else
        {
            cell = TableViewCell::create();
            auto* text = Text::create("", "", 30);
            text->setName("Text");
            cell->addChild(text);
            made.insert(cell);
        }
        cell->getChildByName<Text>("Text")->setString(std::to_string(idx));
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    ssize_t count = 20;
    int reused = 0;
    std::set<TableViewCell*> made;
    std::vector<ssize_t> touched;
};

std::vector<std::string> shown(TableView* table)
{
    std::vector<std::pair<ssize_t, std::string>> cells;
    for (TableViewCell* cell : table->getVisibleCells())
        cells.emplace_back(cell->getIdx(), cell->getChildByName<Text>("Text")->getString());
    std::sort(cells.begin(), cells.end());
    std::vector<std::string> texts;
    for (auto& [idx, text] : cells)
    {
        EXPECT_EQ(text, std::to_string(idx));
        texts.push_back(text);
    }
    return texts;
}
} // namespace

TEST_F(Lists, TableViewMakesOnlyTheCellsInSightAndReusesThemWhileScrolling)
{
    Cards cards;
    auto* table = TableView::create(&cards, Size(1356, 450));
    table->setDelegate(&cards);
    table->setDirection(ScrollView::Direction::HORIZONTAL);
    table->setPosition(Vec2(100, 100));
    scene->addChild(table);
    table->reloadData();

    // 19 cells of 300 and one of none: 5700 wide. In sight at first: 0..1356 -> cells 0, 1, 2 (no room, at
    // 600), 3 (600..900), 4, 5 (1200..1500).
    EXPECT_EQ(table->getInnerContainerSize(), Size(5700, 450));
    EXPECT_EQ(shown(table), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(table->cellAtIndex(3)->getPosition(), Vec2(600, 0));
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Vec2(600, 0));

    // A tap on the fourth card (screen x 100 + 600 .. 900) touches cell 3; the empty one cannot be hit.
    tap(Vec2(750, 300));
    EXPECT_EQ(cards.touched, (std::vector<ssize_t>{3}));

    // Drag left by 900: 900..2256 in sight -> cells 4 .. 8; the cells that left are reused.
    press(Vec2(1200, 300));
    dragTo(Vec2(300, 300), 30);
    release();
    EXPECT_EQ(table->getInnerContainerPosition(), Vec2(-900, 0));
    EXPECT_EQ(shown(table), (std::vector<std::string>{"4", "5", "6", "7", "8"}));
    EXPECT_EQ(cards.touched.size(), 1u); // a drag touches no cell
    EXPECT_GT(cards.reused, 0);

    // All the way through and back: never more cells than fit in sight at once, plus the empty one.
    for (int i = 0; i < 3; ++i)
    {
        press(Vec2(1400, 300));
        dragTo(Vec2(100, 300), 40);
        release();
    }
    EXPECT_EQ(shown(table).back(), "19");
    table->jumpToLeft();
    EXPECT_EQ(shown(table).front(), "0");
    EXPECT_LE(cards.made.size(), 7u);

    // Fewer cells after a reload: what is left is shown, the rest waits for reuse.
    cards.count = 2;
    table->reloadData();
    EXPECT_EQ(shown(table), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(table->getInnerContainerSize(), Size(1356, 450));
    cards.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->getVisibleCells().empty());
}

TEST_F(Lists, VerticalTableFillsFromTheTopWhenAsked)
{
    Cards cards;
    cards.count = 3;
    auto* table = TableView::create(&cards, Size(300, 1000));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->reloadData();
    // 300 x 447 cells, index 2 empty: 894 high, shown in a 1000 view: the inner container is 1000 high.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 1000 - 447));
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), Vec2(0, 1000 - 894));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), Vec2(0, 447));
}

// Member cards are panels from a layout that take touches themselves: a tap on one still reaches the table,
// and a drag that starts on one still scrolls it.
TEST_F(Lists, TableViewHearsTouchesOnWidgetsInsideItsCells)
{
    Cards cards;
    auto* table = TableView::create(&cards, Size(1356, 450));
    table->setDelegate(&cards);
    table->setDirection(ScrollView::Direction::HORIZONTAL);
    scene->addChild(table);
    table->reloadData();
    for (TableViewCell* cell : table->getVisibleCells())
    {
        auto* card = Layout::create();
        card->setContentSize(Size(300, 447));
        card->setTouchEnabled(true);
        record(card, "card" + std::to_string(cell->getIdx()));
        cell->addChild(card);
    }
    tap(Vec2(450, 200));
    EXPECT_EQ(cards.touched, (std::vector<ssize_t>{1}));
    EXPECT_EQ(events, (Events{"card1.BEGAN", "card1.ENDED", "card1.click"}));

    events.clear();
    press(Vec2(450, 200));
    dragTo(Vec2(150, 200));
    release();
    EXPECT_EQ(table->getInnerContainerPosition(), Vec2(-300, 0));
    EXPECT_EQ(cards.touched.size(), 1u);
    EXPECT_EQ(events.back(), "card1.CANCELED");
}
