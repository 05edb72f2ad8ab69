// The my page's rankings tab: the stored guests ranked by one of thirteen statistics, the guest creator
// and the guest editor.
#pragma once

#include "core/ScoreData.h"
#include "engine/Scene.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class OtherInfoLayer : public engine::Layer
{
public:
    static constexpr const char* kName = "OtherInfoLayer";
    static constexpr int kColumnCount = 13;

    static OtherInfoLayer* createLayer();
    static OtherInfoLayer* create();

    bool init() override;
    void onEnter() override;

    void installEventListener();
    // Rebuilds the ranking for the chosen column.
    void initListViewItem(float dt);
    void TextViewCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void AddBtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void SelectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    void SelectedPlayerItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);

    // A column's database key and title; a value of the column as shown: "%.2f" for the two averages, the
    // whole part for the counts.
    static const char* columnKey(int column);
    static const char* columnTitle(int column);
    static std::string formatValue(int column, float value);

    int getColumnIndex() const { return columnIndex; }

private:
    const char* logTag = "OtherInfoLayer";
    engine::ui::ListView* infoListView = nullptr;
    engine::ui::ListView* selectListView = nullptr;
    std::vector<ScoreData> scoreList;
    engine::ui::Layout* titlePanel = nullptr;
    engine::ui::Text* titleValueText = nullptr;
    int columnIndex = 0;
};
