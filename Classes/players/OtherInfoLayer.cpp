// The rankings tab of the my page.
#include "players/OtherInfoLayer.h"

#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/OtherInfoLayerLayout.h"
#include "players/DailogCreatGuestPlayerLayer.h"
#include "players/DailogEditGusetNameLayer.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <cmath>
#include <cstdio>

using namespace engine;
namespace L = layouts::OtherInfoLayer;

namespace
{
// One statistic of the ranking: key is what the database is asked for, title is what the heading
// shows.
struct Column
{
    const char* key;
    const char* title;
    bool average; // shown with two decimals
};

// The order matters: SelectedItemEvent takes the row number chosen in the selection list as an
// index into this table, so the list's rows must follow the same order. Row 4, for example, ranks
// by "HT" under the title "Hat Trick".
constexpr Column kColumns[OtherInfoLayer::kColumnCount] = {
    {"PPD", "PPD", true},           {"MPR", "MPR", true},         {"CriCountUp", "Cricket Count Up", false},
    {"CountUp", "Count Up", false}, {"HT", "Hat Trick", false},   {"Ton80", "Ton 80", false},
    {"HighTon", "High Ton", false}, {"LowTon", "Low Ton", false}, {"TITB", "3 In The Black", false},
    {"TIAB", "3 In A Bed", false},  {"WH", "White Horse", false}, {"SB", "S-Bull", false},
    {"DB", "D-Bull", false},
};

// The guest dialogs lie over the lists.
constexpr int kDialogZOrder = 10;

// Guards each lookup in kColumns, because the index can come straight from a list's selection.
bool isColumn(int column)
{
    return column >= 0 && column < OtherInfoLayer::kColumnCount;
}
} // namespace

OtherInfoLayer* OtherInfoLayer::createLayer()
{
    return create();
}

OtherInfoLayer* OtherInfoLayer::create()
{
    return createRef<OtherInfoLayer>();
}

// An index outside the table gives an empty string, as columnTitle does too, so the result can be
// used without a null check.
const char* OtherInfoLayer::columnKey(int column)
{
    return isColumn(column) ? kColumns[column].key : "";
}

const char* OtherInfoLayer::columnTitle(int column)
{
    return isColumn(column) ? kColumns[column].title : "";
}

// Column 0 shows 23.456 as "23.46". Column 4 shows 7.9 as "7": the fraction is cut first, since
// "%.0f" alone would round it to 8. An index outside the table is formatted like a count. The
// buffer holds even the largest finite float, which has 39 digits before the point.
std::string OtherInfoLayer::formatValue(int column, float value)
{
    char text[48];
    if (isColumn(column) && kColumns[column].average)
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::trunc(value)));
    return text;
}

bool OtherInfoLayer::init()
{
    if (!Layer::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    setContentSize(visible);
    // Anchored at its left middle and placed at x = visible width, the tab starts one full screen
    // to the right, out of sight, until MyPageScene slides it to x = 0.
    setAnchorPoint(Vec2(0, 0.5f));
    setPosition(Vec2(visible.width, visible.height / 2));
    // MyPageScene finds the tab by this name when it slides the tabs. Without it the lookup would
    // fail and the tab would stay off screen.
    setName(kName);
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);
    titlePanel = ui::findNode<ui::Layout>(root, L::kPanelTitle);
    titleValueText = ui::findNode<ui::Text>(root, L::kTextValue);
    infoListView = ui::findNode<ui::ListView>(root, L::kListViewInfo);
    selectListView = ui::findNode<ui::ListView>(root, L::kListViewSelectlist);
    if (infoListView)
        infoListView->addEventListener([this](Ref* sender, ui::ListView::EventType type)
                                       { SelectedPlayerItemEvent(sender, type); });
    if (selectListView)
        selectListView->addEventListener([this](Ref* sender, ui::ListView::EventType type)
                                         { SelectedItemEvent(sender, type); });
    return true;
}

// The ranking is read anew at every entry. columnIndex is not reset, so a later entry shows the
// column chosen last.
void OtherInfoLayer::onEnter()
{
    Layer::onEnter();
    installEventListener();
    initListViewItem(0);
}

void OtherInfoLayer::installEventListener()
{
    if (titleValueText)
        titleValueText->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                              { TextViewCallBack(sender, type); });
    if (auto* add = dynamic_cast<ui::Widget*>(ui::findNode<Node>(getChildByName(L::kRoot), L::kButtonAddNew)))
        add->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                   { AddBtnCallBack(sender, type); });
}

// Called directly and also by scheduleOnce, hence the unused time argument. When columnIndex is
// outside the table, the scores and title already held stay, and the rows are built from them.
void OtherInfoLayer::initListViewItem(float)
{
    log("< OtherInfoLayer > initListViewItem");
    if (isColumn(columnIndex))
    {
        scoreList = SqlUtil::getAllPlayerData(kColumns[columnIndex].key);
        if (titleValueText)
            titleValueText->setString(kColumns[columnIndex].title);
    }
    if (!infoListView || !titlePanel)
        return;
    // The old rows go first. Otherwise every rebuild would append a second ranking below the one
    // shown.
    infoListView->removeAllItems();
    int rank = 0;
    for (const ScoreData& entry : scoreList)
    {
        ++rank;
        log("< %s > data:%s ,%f", logTag, entry.getName().c_str(), static_cast<double>(entry.getValue()));
        // The heading panel serves as the template: each row is a clone of it whose rank, name and
        // value texts are then filled in. Ranks follow the order of scoreList, starting at 1, and
        // equal values still get different ranks.
        ui::Widget* row = titlePanel->clone();
        if (!row)
            continue;
        if (auto* text = ui::findNode<ui::Text>(row, L::kRowRank))
            text->setString(std::to_string(rank));
        if (auto* text = ui::findNode<ui::Text>(row, L::kRowName))
        {
            text->setFontName("");
            text->setFontSize(50);
            text->setString(entry.getName());
        }
        if (auto* text = ui::findNode<ui::Text>(row, L::kRowValue))
        {
            // The value in a row is for display, so it is disabled and does not take touches meant
            // for the row.
            text->setEnabled(false);
            text->setString(formatValue(columnIndex, entry.getValue()));
        }
        // Rows are added in the order of scoreList, and SelectedPlayerItemEvent relies on this to
        // turn a row number back into a player.
        infoListView->pushBackCustomItem(row);
    }
}

void OtherInfoLayer::TextViewCallBack(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("< %s > TextViewCallBack", logTag);
    // The selection list stays visible until a row is picked, when SelectedItemEvent hides it.
    if (selectListView)
        selectListView->setVisible(true);
}

void OtherInfoLayer::AddBtnCallBack(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> AddBtnCallBack", logTag);
    if (DailogCreatGuestPlayerLayer* dialog = DailogCreatGuestPlayerLayer::creatDailog())
    {
        addChild(dialog, kDialogZOrder);
        // Reads the ranking again when the dialog reports success, so that the new guest appears
        // in it.
        dialog->callback = [this] { initListViewItem(0); };
    }
}

void OtherInfoLayer::SelectedItemEvent(Ref*, ui::ListView::EventType type)
{
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END || !selectListView)
        return;
    const int index = static_cast<int>(selectListView->getCurSelectedIndex());
    log("selectedItemEvent selectindex:%d", index);
    columnIndex = index;
    selectListView->setVisible(false);
    // The rebuild is left to the scheduler, 0.01 s later, and so runs outside this list event.
    scheduleOnce(&OtherInfoLayer::initListViewItem, 0.01f);
}

void OtherInfoLayer::SelectedPlayerItemEvent(Ref*, ui::ListView::EventType type)
{
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END || !infoListView)
        return;
    const int index = static_cast<int>(infoListView->getCurSelectedIndex());
    log("SelectedPlayerItemEvent selectindex:%d", index);
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number. With an empty scoreList every index is refused.
    if (index < 0 || static_cast<size_t>(index) >= scoreList.size())
        return;
    // A copy of the name, which stays valid when a rebuild replaces scoreList.
    const std::string name = scoreList[static_cast<size_t>(index)].getName();
    log("SelectedPlayerItemEvent :%s", name.c_str());
    if (DailogEditGusetNameLayer* dialog = DailogEditGusetNameLayer::creatDailog(EditType::GUEST, name))
    {
        addChild(dialog, kDialogZOrder);
        dialog->callback = [this] { initListViewItem(0); };
    }
}
