/*
 * Draws the marks board of the online match: a column for each player, a cell for each target, and
 * a line on the header of a target that is closed. The marks themselves stay in the rules object's
 * area list and are read again at each update, so a full redraw can rebuild the board at any time.
 * A column is found by a child tag equal to the player's index. After the first full redraw in
 * init, single targets are updated as they are hit, and a separate call shows which players are
 * out of play.
 */
#include "online/matches/OnlineCricketScoreLayer.h"

#include "core/Context.h"
#include "engine/Log.h"
#include "games/cricket/CricketBoardParts.h"
#include "layouts/OnlineCricketScoreLayerLayout.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <algorithm>
#include <cstdio>

using namespace engine;
namespace L = layouts::OnlineCricketScoreLayer;

namespace
{
constexpr const char* kClosedPicture = "Res/online/cricket/cricket_small_3count.png";
constexpr int kClosedMarks = 3;

// The list is read as the players who may still throw: a player is out when it is not found there.
// With a list of just 1, player 0 is out and player 1 is not; with an empty list everyone is out.
bool outOfPlay(int player)
{
    const std::vector<int>& throwing = OnlineCricketGameLogic::getInstance()->getCantThrowList();
    return std::find(throwing.begin(), throwing.end(), player) == throwing.end();
}
} // namespace

OnlineCricketScoreLayer* OnlineCricketScoreLayer::create()
{
    return createRef<OnlineCricketScoreLayer>();
}

bool OnlineCricketScoreLayer::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::load(L::kFile);
    if (!root)
        return false;
    addChild(root);
    // Must follow addChild, because board() finds the layout by name among this layer's children.
    updataAllScoreArea();
    return true;
}

Node* OnlineCricketScoreLayer::board() const
{
    return getChildByName(L::kRoot);
}

// Zero loads a transparent picture, which wipes an earlier mark when the board is redrawn. Three
// marks or more look the same.
const char* OnlineCricketScoreLayer::pictureOf(int count)
{
    switch (count)
    {
    case 0:
        return "btn_transparent_bg.png";
    case 1:
        return "Res/online/cricket/cricket_small_1count.png";
    case 2:
        return "Res/online/cricket/cricket_small_2count.png";
    default:
        return kClosedPicture;
    }
}

void OnlineCricketScoreLayer::updataScoreView(int count, ui::ImageView*& view)
{
    if (view)
        view->loadTexture(pictureOf(count));
}

// Can only clear the flag, never set it. The caller starts it as true and passes it through all
// players, so a single player with fewer than three marks keeps the target open.
void OnlineCricketScoreLayer::updataScoreView(int count, ui::ImageView*& view, bool& closed)
{
    updataScoreView(count, view);
    if (count >= 0 && count < kClosedMarks)
        closed = false;
}

void OnlineCricketScoreLayer::updataAllScoreArea()
{
    log("<%s> updataAllScoreArea", mTag);
    Node* root = board();
    if (!root)
        return;
    std::vector<OpenArea>& areas = OnlineCricketGameLogic::getInstance()->getAreaList();
    // Indexed like OpenArea::kTargets. With counts of 3 and 2 on a target its flag ends false;
    // with 3 and 3 it stays true.
    bool closedByAll[7] = {true, true, true, true, true, true, true};
    for (size_t i = 0; i < areas.size(); ++i)
    {
        const bool out = outOfPlay(static_cast<int>(i));
        Node* column = root->getChildByTag(static_cast<int>(i));
        for (size_t t = 0; t < OpenArea::kTargets.size(); ++t)
        {
            const int target = OpenArea::kTargets[t];
            ui::ImageView* view = cricket_board::cell(column, target);
            // A player out of play is drawn with every target closed and so cannot hold a target
            // open; only the others decide.
            updataScoreView(out ? kClosedMarks : areas[i].getAreaCount(target), view, closedByAll[t]);
        }
    }
    // All lines are hidden first because closeScoreArea only ever shows one. Without this, a line
    // from before a restart would remain.
    for (int target : OpenArea::kTargets)
    {
        ui::Text* header = cricket_board::header(root, target);
        if (Node* line = header ? header->getChildByName(L::kLine) : nullptr)
            line->setVisible(false);
    }
    // With a single player, each target that player closed would count as closed by all, so no
    // lines are drawn.
    if (areas.size() < 2)
        return;
    static const int closeOrder[] = {25, 20, 19, 18, 17, 16, 15};
    // closeOrder is an order of its own, so slotOf has to translate each target into its index in
    // closedByAll.
    for (int target : closeOrder)
        if (closedByAll[OpenArea::slotOf(target)])
            closeScoreArea(target);
}

void OnlineCricketScoreLayer::updataScoreArea(int number)
{
    log("<%s> updataScoreArea areaCount:%d", mTag, number);
    Node* root = board();
    if (!root || !cricket_board::targetName(number))
        return;
    // A hit on 50 is counted under 25, so both redraw the same cells.
    const int target = number == 50 ? 25 : number;
    std::vector<OpenArea>& areas = OnlineCricketGameLogic::getInstance()->getAreaList();
    for (size_t j = 0; j < areas.size(); ++j)
    {
        const int count = areas[j].getAreaCount(target);
        if (target == 20)
            log("<%s> area.at(%d).area20 %d", mTag, static_cast<int>(j), count);
        ui::ImageView* view = cricket_board::cell(root->getChildByTag(static_cast<int>(j)), target);
        updataScoreView(count, view);
    }
}

// Does not look at the marks: it paints the target closed for every player, so the caller must
// already know that it is.
void OnlineCricketScoreLayer::closeScoreArea(int number)
{
    log("<%s> closeScoreArea score:%d", mTag, number);
    Node* root = board();
    if (!root || Context::mPlayerList.empty() || !cricket_board::targetName(number))
        return;
    for (size_t i = 0; i < Context::mPlayerList.size(); ++i)
        if (ui::ImageView* view = cricket_board::cell(root->getChildByTag(static_cast<int>(i)), number))
            view->loadTexture(kClosedPicture);
    ui::Text* header = cricket_board::header(root, number);
    if (Node* line = header ? header->getChildByName(L::kLine) : nullptr)
        line->setVisible(true);
}

void OnlineCricketScoreLayer::updataSpoiler()
{
    Node* root = board();
    if (!root)
        return;
    const int count = OnlineCricketGameLogic::getInstance()->getPlayerCount();
    // The marks are named by player index, "spoilerp0", "spoilerp1" and so on. Visibility is set
    // both ways, so a player back in play loses the mark again.
    for (int i = 0; i < count; ++i)
    {
        log("<%s>  updataSpoiler index:%d", mTag, i);
        char name[24];
        std::snprintf(name, sizeof name, "spoilerp%d", i);
        if (Node* mark = root->getChildByName(name))
            mark->setVisible(outOfPlay(i));
    }
}
