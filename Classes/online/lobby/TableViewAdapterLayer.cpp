/*
 * Answers the table view from one member list: how many cells there are, how large they are and
 * what each shows. Count, fill and touch all index that same list, so a new list changes the cards
 * on show only once the table asks for its cells again. A touch runs from the cell's index through
 * a range check to the listener.
 */
#include "online/lobby/TableViewAdapterLayer.h"

#include "engine/Log.h"
#include "layouts/online_room_userinfo_LayerLayout.h"
#include "online/common/MemberCard.h"
#include "ui/FindNode.h"

using namespace engine;
namespace L = layouts::online_room_userinfo_Layer;

void TableViewAdapterLayer::setDataSource(std::vector<std::shared_ptr<BattleUser>> list)
{
    mList = std::move(list);
}

Size TableViewAdapterLayer::tableCellSizeForIndex(ui::TableView*, ssize_t idx)
{
    log("===>> tableCellSizeForIndex:%d", static_cast<int>(idx));
    return Size(kCellWidth, kCellHeight);
}

ssize_t TableViewAdapterLayer::numberOfCellsInTableView(ui::TableView*)
{
    log("===>> numberOfCellsInTableView:%d", static_cast<int>(mList.size()));
    return static_cast<ssize_t>(mList.size());
}

ui::TableViewCell* TableViewAdapterLayer::tableCellAtIndex(ui::TableView* table, ssize_t idx)
{
    log("===>> tableCellAtIndex:%d", static_cast<int>(idx));
    // A reused cell already carries its card, so the panel is found by name and refilled; a card
    // is loaded only when the table has no cell to give back.
    ui::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    Node* panel = nullptr;
    if (cell)
        panel = cell->getChildByName(L::kPanel);
    else
    {
        cell = ui::TableViewCell::create();
        panel = MemberCard::loadCard();
        if (panel)
            cell->addChild(panel);
    }
    // An index outside the list or a null entry skips the fill, and the cell is still returned.
    if (panel && idx >= 0 && static_cast<size_t>(idx) < mList.size() && mList[idx])
        fillCard(panel, *mList[idx]);
    return cell;
}

void TableViewAdapterLayer::fillCard(Node* panel, const BattleUser& member)
{
    MemberCard::fillCard(panel, member);
}

void TableViewAdapterLayer::tableCellTouched(ui::TableView*, ui::TableViewCell* cell)
{
    if (!cell)
        return;
    // The list may have been replaced since the cell was filled: if it shrank from five members to
    // two, a touch on cell 4 is dropped.
    const ssize_t idx = cell->getIdx();
    log("table cell touched at index:%d", static_cast<int>(idx));
    if (!mListener || idx < 0 || static_cast<size_t>(idx) >= mList.size())
        return;
    // The record stays alive for the call even if the listener replaces the adapter's list.
    std::shared_ptr<BattleUser> member = mList[idx];
    mListener->onClickListener(static_cast<int>(idx), member.get());
}

Size TableViewAdapterLayer::hideCard(BattleUser*)
{
    return Size(kCellWidth, kCellHeight);
}
