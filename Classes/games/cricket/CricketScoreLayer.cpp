// The Cricket marks board: pictures by marks, closed targets, header lines and spoiler markers.
#include "games/cricket/CricketScoreLayer.h"

#include "core/Context.h"
#include "engine/Log.h"
#include "games/cricket/CricketBoardParts.h"
#include "games/cricket/CricketGameLogic.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace
{
// The loaded layout's root has to bear this name: board() looks it up among the layer's children,
// and without a match the drawing methods return with nothing drawn.
constexpr const char* kRoot = "ScoreLayer";
constexpr const char* kClosedPicture = "Res/cricket/cricket_normal_3count_close.png";
const Color4B kHeaderOpen(255, 255, 255, 255);
const Color4B kHeaderClosed(128, 128, 128, 255);

// The list is read as the players who still throw, despite the getter's name: whoever is not in it
// counts as a spoiler. An empty list would make every player one.
bool isSpoiler(int player)
{
    const std::vector<int>& throwing = CricketGameLogic::getInstance()->getCantThrowList();
    return std::find(throwing.begin(), throwing.end(), player) == throwing.end();
}
} // namespace

CricketScoreLayer* CricketScoreLayer::create()
{
    return createRef<CricketScoreLayer>();
}

bool CricketScoreLayer::init()
{
    if (!Layer::init())
        return false;
    // There is one layout per number of players; a game of three loads CricketScore3Layer.csb.
    char file[40];
    std::snprintf(file, sizeof file, "CricketScore%dLayer.csb", static_cast<int>(Context::mPlayerList.size()));
    Node* root = ui::LayoutLoader::load(file);
    if (!root)
        return false;
    // The root has to be a child before the first drawing, since board() searches the children.
    addChild(root);
    updataAllScoreArea();
    return true;
}

// Negative counts share the empty picture and counts above 3 the three-mark one, so the result is
// not null for any number.
const char* CricketScoreLayer::pictureOf(int marks)
{
    switch (marks)
    {
    case 0:
        return "btn_transparent_bg.png";
    case 1:
        return "Res/cricket/cricket_normal_1count.png";
    case 2:
        return "Res/cricket/cricket_normal_2count.png";
    default:
        return marks < 0 ? "btn_transparent_bg.png" : "Res/cricket/cricket_normal_3count.png";
    }
}

Node* CricketScoreLayer::board() const
{
    return getChildByName(kRoot);
}

Node* CricketScoreLayer::column(int player) const
{
    Node* root = board();
    return root ? root->getChildByTag(player) : nullptr;
}

void CricketScoreLayer::updataAllScoreArea()
{
    log("<%s> updataAllScoreArea", tag);
    Node* root = board();
    if (!root)
        return;
    CricketGameLogic* rules = CricketGameLogic::getInstance();
    std::vector<OpenArea>& areas = rules->getAreaList();
    bool closedByAll[7] = {true, true, true, true, true, true, true};
    for (size_t i = 0; i < areas.size(); ++i)
    {
        const bool spoiler = isSpoiler(static_cast<int>(i));
        Node* col = column(static_cast<int>(i));
        for (size_t t = 0; t < OpenArea::kTargets.size(); ++t)
        {
            const int target = OpenArea::kTargets[t];
            // A spoiler counts as having 3 marks everywhere and so cannot hold a target open: with
            // two players on 3 marks and a spoiler who stopped at 1, the target still ends up
            // closed by all.
            const int marks = spoiler ? 3 : areas[i].getAreaCount(target);
            if (marks < 3)
                closedByAll[t] = false;
            if (ui::ImageView* image = cricket_board::cell(col, target))
                image->loadTexture(pictureOf(marks));
        }
    }
    // All headers go back to open first, so that a target which is no longer closed by everyone
    // loses its line.
    for (int target : OpenArea::kTargets)
    {
        ui::Text* header = cricket_board::header(root, target);
        Node* line = header ? header->getChildByName("line") : nullptr;
        if (!line)
            continue;
        header->setTextColor(kHeaderOpen);
        line->setVisible(false);
    }
    // With no areas every entry of closedByAll would still be true, and a lone player would close
    // targets for everyone just by reaching 3 marks.
    if (rules->getPlayerCount() < 2 || areas.empty())
        return;
    // This comes after the mark pictures are loaded because closeScoreArea replaces them with the
    // closed one.
    static const int closeOrder[] = {25, 20, 19, 18, 17, 16, 15};
    for (int target : closeOrder)
        if (closedByAll[OpenArea::slotOf(target)])
            closeScoreArea(target);
}

void CricketScoreLayer::updataSpoiler()
{
    Node* root = board();
    if (!root)
        return;
    const int count = CricketGameLogic::getInstance()->getPlayerCount();
    for (int i = 0; i < count; ++i)
    {
        const bool spoiler = isSpoiler(i);
        log("<%s>  updataSpoiler index:%d", tag, i);
        char name[24];
        // Markers are numbered from 0, so the second player's is spoilerp1.
        std::snprintf(name, sizeof name, "spoilerp%d", i);
        if (Node* marker = root->getChildByName(name))
            marker->setVisible(spoiler);
    }
}

void CricketScoreLayer::updataScoreArea(int target)
{
    if (!cricket_board::targetName(target))
        return;
    // The bull's marks and cells are kept under 25, so 50 is turned into it before either is
    // looked up.
    const int number = target == 50 ? 25 : target;
    std::vector<OpenArea>& areas = CricketGameLogic::getInstance()->getAreaList();
    // The plain mark pictures are loaded even over closed ones, so closeScoreArea has to follow
    // this call, not precede it.
    for (size_t i = 0; i < areas.size(); ++i)
    {
        const int marks = areas[i].getAreaCount(number);
        log("<%s> updataScoreArea areaCount:%d", tag, marks);
        Node* col = column(static_cast<int>(i));
        if (ui::ImageView* image = cricket_board::cell(col, number))
            image->loadTexture(pictureOf(marks));
    }
}

void CricketScoreLayer::closeScoreArea(int target)
{
    // The marks are not checked here: the caller decides that the target is closed.
    Node* root = board();
    if (!cricket_board::targetName(target) || !root)
        return;
    log("<%s> closeScoreArea score:%d", tag, target);
    const int players = static_cast<int>(Context::mPlayerList.size());
    for (int i = 0; i < players; ++i)
    {
        Node* col = column(i);
        if (ui::ImageView* image = cricket_board::cell(col, target))
            image->loadTexture(kClosedPicture);
    }
    ui::Text* header = cricket_board::header(root, target);
    if (Node* line = header ? header->getChildByName("line") : nullptr)
    {
        header->setTextColor(kHeaderClosed);
        line->setVisible(true);
    }
}
