// The menu wheel: layout, titles and styles, drag tracking, release steps and the tap on the centre.
#include "core/MenuBtnLayer.h"

#include "audio/SoundEngine.h"
#include "core/Language.h"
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
constexpr int kPanelTag = 99;
// Marks the wheel's own slides, so that a new touch can stop them and take the buttons from where they are.
constexpr int kSlideTag = 7001;
constexpr float kPressSeconds = 0.06f;
constexpr float kPressScale = 1.06f;
const Vec2 kRootPosition(714, 567);

struct ButtonStyle
{
    Size size;
    float fontSize;
    Color3B colour;
};
const ButtonStyle kLarge{Size(800, 150), 95, Color3B{144, 255, 255}};
const ButtonStyle kSmall{Size(700, 90), 74, Color3B{41, 171, 226}};

std::string textOf(const std::string& key)
{
    return Language::getStringByKey(key.c_str());
}

// The touch lies on the node's own rectangle.
bool isOnNode(const Node* node, const Touch* touch)
{
    if (!node)
        return false;
    const Vec2 local = node->convertToNodeSpace(touch->getLocation());
    const Size& size = node->getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}
} // namespace

MenuBtnLayer* MenuBtnLayer::create()
{
    return createRef<MenuBtnLayer>();
}

bool MenuBtnLayer::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::load(L::kFile);
    if (!root)
        return false;
    root->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->setIgnoreAnchorPointForPosition(false);
    root->setPosition(kRootPosition);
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

void MenuBtnLayer::onEnter()
{
    Layer::onEnter();
    registerBtnListener();
}

void MenuBtnLayer::changeMenuList(std::vector<std::string>& list)
{
    mMenuList = &list;
    initBtnText();
}

void MenuBtnLayer::registerBtnListener()
{
    // Entered again (the screen came back on top): replace the listeners of the earlier entry, and forget a
    // touch that left with the screen.
    if (mPanelListener)
        getEventDispatcher()->removeEventListener(mPanelListener.get());
    if (mMidListener)
        getEventDispatcher()->removeEventListener(mMidListener.get());
    mTouchId = -1;

    auto* listener = EventListenerTouchOneByOne::create();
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
    mMidListener = copy;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(copy, mBtnMid);
}

bool MenuBtnLayer::onTouchBegan(Touch* touch, Event* event)
{
    // One touch at a time: a second finger during a drag is left to whatever lies beneath.
    if (mTouchId != -1 || !hasKeys())
        return false;
    const Vec2 point = mPanel->convertToNodeSpace(touch->getLocation());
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
    mTouchId = touch->getID();
    return true;
}

void MenuBtnLayer::onTouchMoved(Touch* touch, Event*)
{
    if (touch->getID() != mTouchId)
        return;
    RefPtr<MenuBtnLayer> keep(this);
    mCurPoint = mPanel->convertToNodeSpace(touch->getLocation());
    const float dy = mCurPoint.y - mPrePoint.y;
    for (ui::Button* button : {mBtnHigh, mBtnTop, mBtnMid, mBtnLow, mBtnEnd})
        button->setPositionY(button->getPositionY() + dy);
    mBtnMid->runAction(ScaleTo::create(kPressSeconds, 1.0f));

    const float offset = mBtnMid->getPositionY() - kMidY;
    if (offset > kMovedDistance || offset < -kMovedDistance)
    {
        setStyle(mBtnMid, Style::Small);
        mIsMoved = true;
    }
    else
        setRestStyles();
    if (offset > kRestyleDistance)
        setStyle(mBtnLow, Style::Large);
    else if (offset < -kRestyleDistance)
        setStyle(mBtnTop, Style::Large);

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

void MenuBtnLayer::onTouchEnded(Touch* touch, Event* event)
{
    if (touch->getID() != mTouchId)
        return;
    mTouchId = -1;
    // The receiver may take the wheel off its screen.
    RefPtr<MenuBtnLayer> keep(this);
    Node* target = event->getCurrentTarget();
    const bool onCentre = target && target->getTag() == L::kCentreTag;
    if (onCentre)
        mBtnMid->runAction(ScaleTo::create(kPressSeconds, 1.0f));
    const float y = mBtnMid->getPositionY();

    if (onCentre && !mIsMoved && hasKeys())
    {
        std::string title;
        if (auto* centre = mPanel->getChildByTag<ui::Button>(L::kCentreTag))
            title = centre->getTitleText();
        // Two keys may share a text: the first of them is the one reported.
        auto found = std::find_if(mMenuList->begin(), mMenuList->end(),
                                  [&title](const std::string& key) { return textOf(key) == title; });
        if (found != mMenuList->end())
        {
            // A copy: the receiver may hand the wheel another list.
            const std::string key = *found;
            if (mCallback)
                mCallback->onSelectCallback(key);
            return;
        }
    }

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

void MenuBtnLayer::onTouchCancelled(Touch* touch, Event*)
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

void MenuBtnLayer::initBtnText()
{
    log("initBtnText");
    if (!hasKeys())
        return;
    const std::vector<std::string>& list = *mMenuList;
    const size_t n = list.size();
    mBtnHigh->setTitleText(textOf(list[n - 1]));
    mBtnTop->setTitleText(textOf(list[0]));
    setStyle(mBtnTop, Style::Small);
    mBtnMid->setTitleText(textOf(list[1 % n]));
    setStyle(mBtnMid, Style::Large);
    mBtnLow->setTitleText(textOf(list[2 % n]));
    setStyle(mBtnLow, Style::Small);
    mBtnEnd->setTitleText(textOf(list[3 % n]));
}

namespace
{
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

void MenuBtnLayer::scrollMenu(ScrollDirection direction)
{
    if (!hasKeys())
        return;
    SoundEngine::getInstance()->playEffect(kStepSound);
    rotate(*mMenuList, direction);
    putButtonsAtRest();
    initBtnText();
}

void MenuBtnLayer::scrollMenuUseAction(ScrollDirection direction)
{
    if (!hasKeys())
        return;
    SoundEngine::getInstance()->playEffect(kStepSound);
    const Vec2 high = mBtnHigh->getPosition();
    const Vec2 top = mBtnTop->getPosition();
    const Vec2 mid = mBtnMid->getPosition();
    const Vec2 low = mBtnLow->getPosition();
    const Vec2 end = mBtnEnd->getPosition();
    // After the turn each button shows its neighbour's key: start it where that key was let go.
    if (direction == SCROLL_UP)
    {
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

void MenuBtnLayer::setStyle(ui::Button* button, Style style)
{
    const ButtonStyle& look = style == Style::Large ? kLarge : kSmall;
    button->setContentSize(look.size);
    button->setTitleFontSize(look.fontSize);
    button->setTitleColor(look.colour);
}

void MenuBtnLayer::setRestStyles()
{
    setStyle(mBtnTop, Style::Small);
    setStyle(mBtnMid, Style::Large);
    setStyle(mBtnLow, Style::Small);
}

void MenuBtnLayer::putButtonsAtRest()
{
    mBtnHigh->setPosition(kRestX, kHighY);
    mBtnTop->setPosition(kRestX, kTopY);
    mBtnMid->setPosition(kRestX, kMidY);
    mBtnLow->setPosition(kRestX, kLowY);
    mBtnEnd->setPosition(kRestX, kEndY);
}

void MenuBtnLayer::slideButtonsToRest(bool allFive)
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

void MenuBtnLayer::stopSlides()
{
    for (ui::Button* button : {mBtnHigh, mBtnTop, mBtnMid, mBtnLow, mBtnEnd})
    {
        while (button->getActionByTag(kSlideTag))
            button->stopActionByTag(kSlideTag);
    }
}
