// The menu wheels' mechanics: layout, titles and styles, drag tracking, release steps and the tap on the centre.
#include "core/MenuWheelLayer.h"

#include "audio/SoundEngine.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "layouts/MenuLayerLayout.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <algorithm>

using namespace engine;
namespace L = layouts::MenuLayer;

namespace
{
constexpr const char* kStepSound = "audio/changeselecterdemo.mp3";
// The handlers are shared by the panel and the centre button and tell them apart by tag, so this
// value must differ from the layout's centre tag.
constexpr int kPanelTag = 99;
// Marks the wheel's own slides, so that a new touch can stop them and take the buttons from where they are.
constexpr int kSlideTag = 7001;
constexpr float kPressSeconds = 0.06f;
// Applied with ScaleBy, so it multiplies the button's current scale; the release, move and cancel
// handlers return to an absolute 1.0 with ScaleTo.
constexpr float kPressScale = 1.06f;
const Vec2 kRootPosition(714, 567);
const Size kLargeSize(800, 150);
constexpr float kLargeFontSize = 95;
const Size kSmallSize(700, 90);
constexpr float kSmallFontSize = 74;

// The touch lies on the node's own rectangle.
bool isOnNode(const Node* node, const Touch* touch)
{
    if (!node)
        return false;
    // In the node's own space its rectangle starts at 0,0 whatever its anchor, position or scale.
    const Vec2 local = node->convertToNodeSpace(touch->getLocation());
    const Size& size = node->getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}
} // namespace

// Fails when the layout, the panel or a button is missing. The other methods use these pointers
// unchecked, so the wheel may be used only after this returned true.
bool MenuWheelLayer::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::load(mLook.file);
    if (!root)
        return false;
    root->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->setIgnoreAnchorPointForPosition(false);
    root->setPosition(kRootPosition);
    // Must come before the search below, which looks for the loaded root among this layer's
    // children.
    addChild(root);

    Node* layer = getChildByName(L::kRoot);
    mPanel = layer ? ui::findNode<ui::Layout>(layer, L::kPanel) : nullptr;
    if (!mPanel)
        return false;
    mPanel->setTag(kPanelTag);
    mBtnHigh = ui::findNode<ui::Button>(mPanel, L::kButtonHighName);
    mBtnTop = ui::findNode<ui::Button>(mPanel, L::kButtonTopName);
    mBtnMid = ui::findNode<ui::Button>(mPanel, L::kButtonMidName);
    mBtnLow = ui::findNode<ui::Button>(mPanel, L::kButtonLowName);
    mBtnEnd = ui::findNode<ui::Button>(mPanel, L::kButtonEndName);
    // Every step below moves all five buttons: a wheel short of one is not a wheel.
    return mBtnHigh && mBtnTop && mBtnMid && mBtnLow && mBtnEnd;
}

void MenuWheelLayer::onEnter()
{
    Layer::onEnter();
    registerBtnListener();
}

// Call after init, since the titles are written to the buttons at once. An empty list is kept too,
// but the old titles stay and touches are refused.
void MenuWheelLayer::changeMenuList(std::vector<std::string>& list)
{
    mMenuList = &list;
    initBtnText();
}

// Puts the same handlers on two nodes, the panel and the centre button; the event's current target
// later tells which of them was touched.
void MenuWheelLayer::registerBtnListener()
{
    // Entered again (the screen came back on top): replace the listeners of the earlier entry, and forget a
    // touch that left with the screen.
    if (mPanelListener)
        getEventDispatcher()->removeEventListener(mPanelListener.get());
    if (mMidListener)
        getEventDispatcher()->removeEventListener(mMidListener.get());
    mTouchId = -1;

    auto* listener = EventListenerTouchOneByOne::create();
    // A touch claimed by one listener is not offered to those behind it, so a press on the centre
    // does not also begin on the panel.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    // Without this a cancelled touch would stay the followed one and lock the wheel.
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    mPanelListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, mPanel);
    // The centre button lies above the panel, so its copy is asked first.
    EventListenerTouchOneByOne* copy = listener->clone();
    // Cloned after the handlers are set, as nothing more is set on the copy.
    mMidListener = copy;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(copy, mBtnMid);
}

// Returning true makes this touch the followed one. Points are taken in the panel's space, the
// space of the button positions, so finger and buttons move by the same amount.
bool MenuWheelLayer::onTouchBegan(Touch* touch, Event* event)
{
    // One touch at a time: a second finger during a drag is left to whatever lies beneath.
    if (mTouchId != -1 || !hasKeys())
        return false;
    const Vec2 point = mPanel->convertToNodeSpace(touch->getLocation());
    // Two references: mPrePoint follows every move and gives the shift since the last event,
    // mAnchorPoint moves only when the wheel turns and gives the distance towards the next step.
    mPrePoint = point;
    mAnchorPoint = point;
    mIsMoved = false;
    Node* target = event->getCurrentTarget();
    if (!isOnNode(target, touch))
        return false;
    // A key still sliding in is taken from where it is.
    stopSlides();
    if (target->getTag() == L::kCentreTag)
        mBtnMid->runAction(ScaleBy::create(kPressSeconds, kPressScale));
    // Set only after every refusal above, so a rejected touch cannot block the next one.
    mTouchId = touch->getID();
    return true;
}

// Shifts the five buttons with the finger, restyles them by the centre's offset, then turns the
// list once the drag passes a step.
void MenuWheelLayer::onTouchMoved(Touch* touch, Event*)
{
    if (touch->getID() != mTouchId)
        return;
    RefPtr<MenuWheelLayer> keep(this);
    mCurPoint = mPanel->convertToNodeSpace(touch->getLocation());
    const float dy = mCurPoint.y - mPrePoint.y;
    for (ui::Button* button : {mBtnHigh, mBtnTop, mBtnMid, mBtnLow, mBtnEnd})
        button->setPositionY(button->getPositionY() + dy);
    mBtnMid->runAction(ScaleTo::create(kPressSeconds, 1.0f));

    // At an offset of 80 the centre is already small but no neighbour has been enlarged; at 100
    // the low button turns large. Coming back, the rest styles return once the offset is 75 or
    // less.
    const float offset = mBtnMid->getPositionY() - kMidY;
    if (offset > kMovedDistance || offset < -kMovedDistance)
    {
        setStyle(mBtnMid, Style::Small);
        // Stays set until the next touch begins, so dragging away and back to the centre does not
        // count as a tap.
        mIsMoved = true;
    }
    else
        setRestStyles();
    if (offset > kRestyleDistance)
        setStyle(mBtnLow, Style::Large);
    else if (offset < -kRestyleDistance)
        setStyle(mBtnTop, Style::Large);

    // A step is the spacing of the buttons, 165. Dragging from 300 to 470 gives 170, so the list
    // turns once and the anchor becomes 470. One event turns at most one step, however long its
    // jump.
    const float drag = mCurPoint.y - mAnchorPoint.y;
    if (drag > kStep)
    {
        scrollMenu(SCROLL_UP);
        mAnchorPoint = mCurPoint;
    }
    else if (drag < -kStep)
    {
        scrollMenu(SCROLL_DOWN);
        mAnchorPoint = mCurPoint;
    }
    mPrePoint = mCurPoint;
}

void MenuWheelLayer::onTouchEnded(Touch* touch, Event* event)
{
    if (touch->getID() != mTouchId)
        return;
    // Cleared before the receiver is called, so the early return after a reported tap leaves the
    // wheel free for a new touch.
    mTouchId = -1;
    // The receiver may take the wheel off its screen.
    RefPtr<MenuWheelLayer> keep(this);
    Node* target = event->getCurrentTarget();
    const bool onCentre = target && target->getTag() == L::kCentreTag;
    if (onCentre)
        mBtnMid->runAction(ScaleTo::create(kPressSeconds, 1.0f));
    // Read before the tap is reported, so the choice below rests on the height at which the finger
    // let go.
    const float y = mBtnMid->getPositionY();

    if (onCentre && !mIsMoved && hasKeys())
    {
        std::string title;
        if (auto* centre = mPanel->getChildByTag<ui::Button>(L::kCentreTag))
            title = centre->getTitleText();
        if (reportTap(title))
            return;
    }

    // With rest at 255, letting go at 380 turns one more step, at 300 slides back, and at exactly
    // 255 does nothing.
    if (y > kReleaseUpY)
        scrollMenuUseAction(SCROLL_UP);
    else if (y < kReleaseDownY)
        scrollMenuUseAction(SCROLL_DOWN);
    else if (y != kMidY)
    {
        slideButtonsToRest(true);
        setRestStyles();
    }
}

// Unlike a normal release, this reports no tap and turns no step, even beyond the release heights.
void MenuWheelLayer::onTouchCancelled(Touch* touch, Event*)
{
    if (touch->getID() != mTouchId)
        return;
    mTouchId = -1;
    // Nothing was chosen: put the wheel back as it rests.
    mBtnMid->runAction(ScaleTo::create(kPressSeconds, 1.0f));
    if (mBtnMid->getPositionY() != kMidY)
    {
        slideButtonsToRest(true);
        setRestStyles();
    }
}

// The centre shows the second entry, not the first, and the high button the last. The remainder
// wraps short lists: with A and B the buttons read B, A, B, A, B from high to end.
void MenuWheelLayer::initBtnText()
{
    log("initBtnText");
    if (!hasKeys())
        return;
    const std::vector<std::string>& list = *mMenuList;
    const size_t n = list.size();
    mBtnHigh->setTitleText(titleOf(list[n - 1]));
    mBtnTop->setTitleText(titleOf(list[0]));
    setStyle(mBtnTop, Style::Small);
    mBtnMid->setTitleText(titleOf(list[1 % n]));
    setStyle(mBtnMid, Style::Large);
    mBtnLow->setTitleText(titleOf(list[2 % n]));
    setStyle(mBtnLow, Style::Small);
    mBtnEnd->setTitleText(titleOf(list[3 % n]));
}

namespace
{
// From A, B, C, D, scrolling up gives B, C, D, A and the centre goes from B to C; scrolling down
// gives D, A, B, C and the centre shows A.
void rotate(std::vector<std::string>& list, ScrollDirection direction)
{
    if (list.empty())
        return;
    if (direction == SCROLL_UP)
        std::rotate(list.begin(), list.begin() + 1, list.end());
    else
        std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
}
} // namespace

void MenuWheelLayer::scrollMenu(ScrollDirection direction)
{
    if (!hasKeys())
        return;
    SoundEngine::getInstance()->playEffect(kStepSound);
    // Turns the caller's own list, so its order changes for the caller too. It must precede
    // initBtnText, which reads the titles by index.
    rotate(*mMenuList, direction);
    putButtonsAtRest();
    initBtnText();
}

void MenuWheelLayer::scrollMenuUseAction(ScrollDirection direction)
{
    if (!hasKeys())
        return;
    SoundEngine::getInstance()->playEffect(kStepSound);
    // All taken before the first button moves, because the assignments below overwrite positions
    // that later ones need.
    const Vec2 high = mBtnHigh->getPosition();
    const Vec2 top = mBtnTop->getPosition();
    const Vec2 mid = mBtnMid->getPosition();
    const Vec2 low = mBtnLow->getPosition();
    const Vec2 end = mBtnEnd->getPosition();
    // After the turn each button shows its neighbour's key: start it where that key was let go.
    if (direction == SCROLL_UP)
    {
        // Let go 125 above rest, the centre is at 380, low at 215 and end at 50. Top, centre and
        // low start from these heights and slide to 420, 255 and 90.
        mBtnTop->setPosition(mid);
        mBtnMid->setPosition(low);
        mBtnLow->setPosition(end);
    }
    else
    {
        mBtnTop->setPosition(high);
        mBtnMid->setPosition(top);
        mBtnLow->setPosition(mid);
    }
    rotate(*mMenuList, direction);
    slideButtonsToRest(false);
    initBtnText();
}

void MenuWheelLayer::setStyle(ui::Button* button, Style style) const
{
    if (style == Style::Large)
    {
        // The size also decides where a touch counts as on the centre button, since isOnNode tests
        // the content size.
        button->setContentSize(kLargeSize);
        button->setTitleFontSize(kLargeFontSize);
        button->setTitleColor(mLook.largeTitle);
    }
    else
    {
        button->setContentSize(kSmallSize);
        button->setTitleFontSize(kSmallFontSize);
        button->setTitleColor(mLook.smallTitle);
    }
}

void MenuWheelLayer::setRestStyles()
{
    setStyle(mBtnTop, Style::Small);
    setStyle(mBtnMid, Style::Large);
    setStyle(mBtnLow, Style::Small);
}

// Does not stop slides, so it relies on onTouchBegan having done that; a running slide would pull
// the buttons away again.
void MenuWheelLayer::putButtonsAtRest()
{
    mBtnHigh->setPosition(kRestX, kHighY);
    mBtnTop->setPosition(kRestX, kTopY);
    mBtnMid->setPosition(kRestX, kMidY);
    mBtnLow->setPosition(kRestX, kLowY);
    mBtnEnd->setPosition(kRestX, kEndY);
}

// True when the whole wheel settles back without a turn; false after a turn, when high and end
// jump to rest and the inner three slide.
void MenuWheelLayer::slideButtonsToRest(bool allFive)
{
    stopSlides();
    auto slide = [](ui::Button* button, float y)
    {
        Action* move = MoveTo::create(kSlideSeconds, Vec2(kRestX, y));
        move->setTag(kSlideTag);
        button->runAction(move);
    };
    if (allFive)
    {
        slide(mBtnHigh, kHighY);
        slide(mBtnEnd, kEndY);
    }
    else
    {
        mBtnHigh->setPosition(kRestX, kHighY);
        mBtnEnd->setPosition(kRestX, kEndY);
    }
    slide(mBtnTop, kTopY);
    slide(mBtnMid, kMidY);
    slide(mBtnLow, kLowY);
}

void MenuWheelLayer::stopSlides()
{
    for (ui::Button* button : {mBtnHigh, mBtnTop, mBtnMid, mBtnLow, mBtnEnd})
    {
        // Repeats until no slide is left on the button; the press scaling has another tag and runs
        // on.
        while (button->getActionByTag(kSlideTag))
            button->stopActionByTag(kSlideTag);
    }
}
