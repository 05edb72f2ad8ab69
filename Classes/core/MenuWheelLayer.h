// What every menu wheel does: five stacked buttons over a wrapping list of entries, dragged up and down, the
// centre tapped. The wheels differ in their layout file, their title colours, how an entry becomes a title
// and what a tap reports; those come from the wheel classes built on this one.
#pragma once

#include "core/MenuCallback.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/Layout.h"

#include <string>
#include <vector>

class MenuWheelLayer : public engine::Layer
{
public:
    bool init() override;
    void onEnter() override;

    void setCallback(MenuCallback* callback) { mCallback = callback; }
    // Shows `list` on the wheel; the wheel keeps a pointer to it and rotates it in place, so the caller's
    // list must outlive the wheel (or be replaced by another call first).
    void changeMenuList(std::vector<std::string>& list);

    void registerBtnListener();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void initBtnText();
    // One step during a drag: the list turns and the buttons jump back to rest with the new titles.
    void scrollMenu(ScrollDirection direction);
    // One step at release: the list turns and each entry slides on from where the finger left it.
    void scrollMenuUseAction(ScrollDirection direction);

    // Where the buttons rest, in the panel's space.
    static constexpr float kRestX = 700;
    static constexpr float kHighY = 585;
    static constexpr float kTopY = 420;
    static constexpr float kMidY = 255;
    static constexpr float kLowY = 90;
    static constexpr float kEndY = -75;
    static constexpr float kStep = 165;
    // The centre button further than this from rest ends any chance of a tap.
    static constexpr float kMovedDistance = 75;
    // The centre button further than this from rest hands the large style to its neighbour.
    static constexpr float kRestyleDistance = 90;
    // Released above / below these heights, the wheel turns one more step.
    static constexpr float kReleaseUpY = 370;
    static constexpr float kReleaseDownY = 140;
    static constexpr float kSlideSeconds = 0.3f;

protected:
    // What sets one wheel apart from another on screen.
    struct Look
    {
        const char* file;           // the layout file
        engine::Color3B largeTitle; // the centre entry's title colour
        engine::Color3B smallTitle; // the neighbours' title colour
    };
    explicit MenuWheelLayer(const Look& look) : mLook(look) {}

    // The title that shows `entry`.
    virtual std::string titleOf(const std::string& entry) const = 0;
    // A tap on the centre button showing `title`: tells the receiver; true when the release ends there,
    // false when it goes on to turn or settle the wheel.
    virtual bool reportTap(const std::string& title) = 0;

    MenuCallback* callback() const { return mCallback; }
    const std::vector<std::string>* menuList() const { return mMenuList; }

private:
    enum class Style
    {
        Large,
        Small
    };
    void setStyle(engine::ui::Button* button, Style style) const;
    void setRestStyles();
    void putButtonsAtRest();
    void slideButtonsToRest(bool allFive);
    void stopSlides();
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // The list has an entry to show.
    bool hasKeys() const { return mMenuList && !mMenuList->empty(); }

    const Look mLook;
    MenuCallback* mCallback = nullptr;
    std::vector<std::string>* mMenuList = nullptr;
    engine::ui::Layout* mPanel = nullptr;
    engine::ui::Button* mBtnHigh = nullptr;
    engine::ui::Button* mBtnTop = nullptr;
    engine::ui::Button* mBtnMid = nullptr;
    engine::ui::Button* mBtnLow = nullptr;
    engine::ui::Button* mBtnEnd = nullptr;
    engine::Vec2 mPrePoint;
    engine::Vec2 mAnchorPoint;
    engine::Vec2 mCurPoint;
    bool mIsMoved = false;

    // The wheel follows one touch at a time: the id of the one it follows, or -1.
    int mTouchId = -1;
    engine::RefPtr<engine::EventListenerTouchOneByOne> mPanelListener;
    engine::RefPtr<engine::EventListenerTouchOneByOne> mMidListener;
};
