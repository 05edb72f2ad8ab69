// The member strip's data source and delegate: one 300 x 447 card per member of its own list, cells reused
// as they scroll, a touched card reported to the click listener with the member the card shows.
#pragma once

#include "online/client/BattleUser.h"
#include "online/lobby/TableViewOnClickListener.h"
#include "ui/TableView.h"

#include <memory>
#include <string>
#include <vector>

class TableViewAdapterLayer : public engine::ui::TableViewDelegate, public engine::ui::TableViewDataSource
{
public:
    static constexpr float kCellWidth = 300;
    static constexpr float kCellHeight = 447;

    TableViewAdapterLayer() = default;

    // The adapter keeps its own copy: later changes to the caller's list wait for the next call.
    void setDataSource(std::vector<std::shared_ptr<BattleUser>> list);
    const std::vector<std::shared_ptr<BattleUser>>& getDataSource() const { return mList; }
    // Not owned.
    void setOnClickListener(TableViewOnClickListener* listener) { mListener = listener; }

    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override {}
    void scrollViewDidZoom(engine::ui::ScrollView* view) override {}

    engine::Size hideCard(BattleUser* member);

    // Fills a card panel from one member: the shared card, and the busy mark.
    static void fillCard(engine::Node* panel, const BattleUser& member);

private:
    std::string logTag = "TableViewAdapterLayer";
    std::vector<std::shared_ptr<BattleUser>> mList;
    TableViewOnClickListener* mListener = nullptr;
};
