// The owner's tab of the my page.
#include "players/MasterInfoLayer.h"

#include "core/MyUtility.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "layouts/MaserInfoLayerLayout.h"
#include "players/DailogEditPlayerNameLayer.h"
#include "players/PlayerPicture.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace engine;
namespace L = layouts::MaserInfoLayer;

namespace
{
// Shows the device owner's stored figures, a radar chart of six of the counts, the photo and the
// name, and opens the name editor on a touch. init loads the layout, then showFigures reads and
// draws the figures; if a read failed, a timer repeats it until one pass succeeds. initPlayerInfo
// fills only photo and name, and runs again as the editor's callback. Failed reads are noticed by
// comparing SqlUtil::unknownReads() before and after, since the returned values alone do not tell.
constexpr const char* kPhotoName = "ownerPhoto";
constexpr const char* kChartName = "radarChart";
// A figure the file could not give.
constexpr const char* kUnknownFigure = "-";
// The timer's key: the scheduled function uses it to stop itself.
constexpr const char* kFiguresRetry = "figuresRetry";
constexpr float kFiguresRetryInterval = 1.0f;
// Used for both x and y. With the radius equal to it, the horizontal axis runs from 0 to 614.
constexpr float kCentre = 307;
constexpr float kRadius = 307;
constexpr float kHalfRadius = 153; // the slanted axes' horizontal reach, the integer half of the radius
} // namespace

MasterInfoLayer* MasterInfoLayer::createLayer()
{
    return create();
}

MasterInfoLayer* MasterInfoLayer::create()
{
    return createRef<MasterInfoLayer>();
}

// Finds a node below the layout's root, which is looked up anew on each call; the result is null
// until init has added the layout.
Node* MasterInfoLayer::part(const char* path) const
{
    Node* root = getChildByName(L::kRoot);
    return root ? ui::findNode<Node>(root, path) : nullptr;
}

bool MasterInfoLayer::init()
{
    if (!Layer::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    setContentSize(visible);
    setAnchorPoint(Vec2(0, 0.5f));
    setPosition(Vec2(0, visible.height / 2));
    setName(kName);
    addChild(ui::LayoutLoader::loadSized(L::kFile));

    if (auto* scroll = dynamic_cast<ui::ScrollView*>(part(L::kScrollView)))
    {
        scroll->setScrollBarEnabled(true);
        scroll->setScrollBarOpacity(255);
        scroll->setScrollBarAutoHideEnabled(false);
        scroll->scrollToTop(0.1f, true);
    }
    if (!showFigures())
    {
        // The file could not be read and nothing was read before: the figures are not shown as zeros, and
        // are read again until the file can be read.
        schedule(
            [this](float)
            {
                if (showFigures())
                    unschedule(kFiguresRetry);
            },
            kFiguresRetryInterval, kFiguresRetry);
    }
    initPlayerInfo();
    return true;
}

// Reads all figures as one set: a single failed read turns every text into "-" and leaves the
// chart out, so known and unknown values never mix. Returns whether the set was complete, which
// ends the retry timer.
bool MasterInfoLayer::showFigures()
{
    const int unknownBefore = SqlUtil::unknownReads();
    // The name comes first because every query below is keyed by it.
    masterName = SqlUtil::getMyName();
    const Glory glory = SqlUtil::getGlorybyName(masterName);
    const int sBull = SqlUtil::getSBullbyName(masterName);
    const int dBull = SqlUtil::getDBullbyName(masterName);

    float ppd = 0;
    float mpr = 0;
    // averageText also writes ppd and mpr, so both calls must precede the ranking text in the
    // table, which is computed from them.
    const std::string ppdText = averageText(SqlUtil::getAllPPDbyName(masterName), ppd);
    const std::string mprText = averageText(SqlUtil::getAllMPRbyName(masterName), mpr);
    const std::pair<const char*, std::string> texts[] = {
        {L::kTextCCountUp, std::to_string(SqlUtil::getCCountUpScorebyName(masterName))},
        {L::kTextCountUp, std::to_string(SqlUtil::getCountUpScorebyName(masterName))},
        {L::kTextIAB, std::to_string(glory.TIAB)},
        {L::kTextITB, std::to_string(glory.TITB)},
        {L::kTextHT, std::to_string(glory.HT)},
        {L::kTextTon80, std::to_string(glory.Ton80)},
        {L::kTextHighTon, std::to_string(glory.HighTon)},
        {L::kTextLowTon, std::to_string(glory.LowTon)},
        {L::kTextWH, std::to_string(glory.WH)},
        {L::kTextDbull, std::to_string(dBull)},
        {L::kTextSbull, std::to_string(sBull)},
        {L::kTextPPR, ppdText},
        {L::kTextMPR, mprText},
        {L::kTextRanking, MyUtility::getRankingText(ppd, mpr)},
    };
    // The counter is compared only after the table is built, as its count-up entries read the
    // database too.
    const bool known = SqlUtil::unknownReads() == unknownBefore;
    // The old chart goes even when the read failed; otherwise it would stand beside the dashes,
    // and after a good read a second shape would lie over it.
    if (Node* area = part(L::kPolygon))
        if (Node* earlier = area->getChildByName(kChartName))
            earlier->removeFromParentAndCleanup(true);
    if (known)
        drawRadar(glory, sBull, dBull);
    for (const auto& [path, value] : texts)
        if (auto* text = dynamic_cast<ui::Text*>(part(path)))
            text->setString(known ? value : kUnknownFigure);
    return known;
}

void MasterInfoLayer::onEnter()
{
    Layer::onEnter();
    installEventListener();
}

// Averages only the entries above zero: 20, 0 and 30 give 25 and the text "25.00". With no such
// entry the average is 0 and the text a plain "0", which also avoids dividing by zero.
std::string MasterInfoLayer::averageText(const std::vector<float>& history, float& average)
{
    float sum = 0;
    int count = 0;
    for (float value : history)
    {
        if (value > 0)
        {
            sum += value;
            ++count;
        }
    }
    if (count == 0)
    {
        average = 0;
        return "0";
    }
    average = sum / static_cast<float>(count);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(average));
    return text;
}

// Turns the counts into the six corners of the chart, each at its share of the axis length
// measured against the greatest count. If HT is greatest with 10, its corner lies at (614, 307);
// Ton80 with 5 has ratio 0.5 and lies at about (383.5, 439.5).
std::vector<Vec2> MasterInfoLayer::radarVertices(const Glory& glory, int sBull, int dBull)
{
    const int most = std::max({glory.HT, dBull, sBull, glory.HighTon, glory.LowTon, glory.Ton80, glory.WH});
    // Without a positive count there is nothing to scale by; the empty list spares the division by
    // zero and makes drawRadar draw nothing.
    if (most <= 0)
        return {};
    const auto ratio = [most](int count) { return static_cast<float>(count) / static_cast<float>(most); };
    const auto across = [](float r) { return kHalfRadius * r; };
    // A rise of the square root of 3 times the horizontal reach slants the axis by 60 degrees, so
    // its full length is 306, nearly that of the horizontal ones.
    const auto up = [](float r) { return static_cast<float>(static_cast<double>(kHalfRadius * r) * std::sqrt(3.0)); };
    const float sb = ratio(sBull), db = ratio(dBull), ht = ratio(glory.HT);
    const float ton80 = ratio(glory.Ton80), low = ratio(glory.LowTon), high = ratio(glory.HighTon);
    // The corners run once around the centre, from lower left by way of the right side to the
    // left. The polygon joins them in this order, so swapping two would make its edges cross.
    return {
        Vec2(kCentre - across(sb), kCentre - up(sb)),   Vec2(kCentre + across(db), kCentre - up(db)),
        Vec2(kCentre + kRadius * ht, kCentre),          Vec2(kCentre + across(ton80), kCentre + up(ton80)),
        Vec2(kCentre - across(low), kCentre + up(low)), Vec2(kCentre - kRadius * high, kCentre),
    };
}

void MasterInfoLayer::drawRadar(const Glory& glory, int sBull, int dBull)
{
    Node* area = part(L::kPolygon);
    const std::vector<Vec2> vertices = radarVertices(glory, sBull, dBull);
    if (!area || vertices.empty())
        return;
    DrawNode* shape = DrawNode::create();
    const Color4F colour{1, 0.5f, 0, 0.85f};
    shape->drawPolygon(vertices.data(), static_cast<int>(vertices.size()), colour, 1, colour);
    // showFigures finds the chart by this name to remove it before the next one is drawn.
    shape->setName(kChartName);
    area->addChild(shape);
}

// Refreshes photo and name without touching the figures. When the stored file is not usable, the
// picture shown so far stays.
void MasterInfoLayer::initPlayerInfo()
{
    const std::string path = SqlUtil::getMyIconPath();
    auto* icon = dynamic_cast<ui::ImageView*>(part(L::kImageIcon));
    // A file that cannot be decoded or is too large is not shown, as the player dialogs refuse it.
    if (icon && PlayerPicture::check(path) == PlayerPicture::Verdict::Usable)
    {
        // The frame gets its plain picture and loses the earlier photo before the new one is made,
        // so repeated calls do not stack photos, and a null icon node leaves the plain picture.
        icon->loadTexture("Res/selectplayer/VarorOzer_none.png");
        if (Node* earlier = icon->getChildByName(kPhotoName))
            earlier->removeFromParentAndCleanup(true);
        if (Node* photo = MyUtility::getIconNode(path))
        {
            photo->setName(kPhotoName);
            photo->setPosition(Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
            icon->addChild(photo);
        }
    }
    if (auto* name = dynamic_cast<ui::Text*>(part(L::kTextName)))
        name->setString(SqlUtil::getMyName());
}

void MasterInfoLayer::installEventListener()
{
    if (auto* name = dynamic_cast<ui::Widget*>(part(L::kTextName)))
        name->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                    { TextViewCallBack(sender, type); });
}

void MasterInfoLayer::TextViewCallBack(Ref*, ui::Widget::TouchEventType type)
{
    log("< %s >TextViewCallBack", logTag);
    // A touch reports several phases; acting on the end alone opens one dialog for each tap.
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    // An owner's name the file could not give must not be offered for editing: its OK would rename the owner.
    const int unknownBefore = SqlUtil::unknownReads();
    const std::string name = SqlUtil::getMyName();
    if (SqlUtil::unknownReads() != unknownBefore)
    {
        log("< %s > the owner's name cannot be read now", logTag);
        return;
    }
    DailogEditPlayerNameLayer* dialog = DailogEditPlayerNameLayer::creatDailog(EditType::MASTER, name);
    if (!dialog)
        return;
    addChild(dialog, 10);
    // After an edit only photo and name are drawn again.
    dialog->callback = [this] { initPlayerInfo(); };
}
