// The Cricket combo display: built from the current turn, revealed dart by dart, gone after 2.1 s.
#include "games/cricket/CricketComboLayer.h"

#include "audio/SoundEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/cricket/CricketGameLogic.h"
#include "layouts/cricket3comboLayerLayout.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;
namespace L = layouts::cricket3comboLayer;

namespace
{
// Shows three pictures for the three darts of one turn and then removes itself. init takes the
// current player's turn from the rules object, and initWithTurn gives each view its picture and
// hides it. Entering the scene starts the timers that reveal the views and drop the layer, so the
// views must be set up before onEnter runs. A view that the layout lacks stays null and is
// skipped, while the other pictures still appear.
constexpr float kShowTimes[] = {0.2f, 0.8f, 1.6f};
// The display stays this long after the third picture appeared.
constexpr float kLastPictureSeconds = 0.5f;
constexpr float kPictureX[] = {384, 960, 1536};
} // namespace

CricketComboLayer* CricketComboLayer::create()
{
    return createRef<CricketComboLayer>();
}

const char* CricketComboLayer::pictureOf(int area, int score)
{
    // The score is tested before the area because a dart on a dead target is stored with its area
    // but score 0: a triple 20 stored as (3, 0) shows the miss picture, not three marks.
    if (score == 0)
        return "Res/cricket/cricket_big_miss.png";
    switch (area)
    {
    case 1:
        return "Res/cricket/cricket_big_1count.png";
    case 2:
        return "Res/cricket/cricket_big_2count.png";
    case 3:
        return "Res/cricket/cricket_big_3count.png";
    default:
        return "Res/cricket/cricket_big_miss.png";
    }
}

bool CricketComboLayer::init()
{
    return initWithTurn(CricketGameLogic::getInstance()->getNowScore());
}

bool CricketComboLayer::initWithTurn(const Score& turn)
{
    if (!ui::Layout::init())
        return false;
    log("<%s> init", mTag);
    const Size visible = Director::getInstance()->getVisibleSize();
    setContentSize(visible);
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);

    const int areas[] = {turn.first_area, turn.second_area, turn.third_area};
    const int scores[] = {turn.first_score, turn.second_score, turn.third_score};
    ui::ImageView** views[] = {&mCombo1, &mCombo2, &mCombo3};
    for (int i = 0; i < 3; ++i)
    {
        auto* view = ui::findNode<ui::ImageView>(root, L::kCombos[i]);
        *views[i] = view;
        if (!view)
            continue;
        view->setPosition(Vec2(kPictureX[i], visible.height / 2));
        view->loadTexture(pictureOf(areas[i], scores[i]));
        view->setVisible(false);
    }
    return true;
}

void CricketComboLayer::onEnter()
{
    ui::Layout::onEnter();
    SoundEngine::getInstance()->playEffect("audio/5count3_3sound.mp3");
    ui::ImageView* views[] = {mCombo1, mCombo2, mCombo3};
    static const char* const keys[] = {"combo1start", "combo2start", "combo3start"};
    for (int i = 0; i < 3; ++i)
    {
        ui::ImageView* view = views[i];
        const char* key = keys[i];
        scheduleOnce(
            [this, view, key](float)
            {
                log("<%s> %s", mTag, key);
                if (view)
                    view->setVisible(true);
            },
            kShowTimes[i], key);
    }
    // Runs at 1.6 + 0.5 = 2.1 s. Removal can release the last reference to the layer, so the
    // callback must not touch the layer after it.
    scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, kShowTimes[2] + kLastPictureSeconds, "remove");
}

void CricketComboLayer::onEnterTransitionDidFinish()
{
    ui::Layout::onEnterTransitionDidFinish();
    log("<%s> onEnterTransitionDidFinish", mTag);
}
