// The menu wheel: titles and styles over the caller's list, drag steps, release steps and snap back, the tap on
// the centre, the sounds, and touches that end elsewhere or come two at a time.
#include "core/Language.h"
#include "core/MenuBtnLayer.h"
#include "support/MenuWheelFixture.h"
#include "ui/Button.h"

#include <array>
#include <string>
#include <vector>

using namespace engine;
using Keys = std::vector<std::string>;

namespace
{

constexpr const char* kStepSound = "audio/changeselecterdemo.mp3";
// Keys with dictionary texts, so that titles and keys differ ("SETTING" shows "SETTINGS").
const std::string A = "SETTING", B = "SELECT GAME", C = "MY PAGE", D = "PARTY GAME";

class MenuWheel : public darts_test::MenuWheelFixture
{
protected:
    // Puts a wheel over `list` on the running scene.
    void showWheel(Keys& list) { MenuWheelFixture::showWheel(MenuBtnLayer::create(), list); }

    static std::vector<std::string> textsOf(const Keys& keys)
    {
        std::vector<std::string> out;
        for (const std::string& key : keys)
            out.push_back(Language::getStringByKey(key.c_str()));
        return out;
    }
    static bool isLarge(const ui::Button* b) { return hasStyle(b, true, Color3B{144, 255, 255}); }
    static bool isSmall(const ui::Button* b) { return hasStyle(b, false, Color3B{41, 171, 226}); }
};

TEST_F(MenuWheel, TitlesWrapTheListWithItsSecondKeyInTheCentre)
{
    struct Case
    {
        Keys list;
        Keys shown; // top-most to bottom-most
    };
    const Case cases[] = {
        {{A}, {A, A, A, A, A}},
        {{A, B}, {B, A, B, A, B}},
        {{A, B, C}, {C, A, B, C, A}},
        {{A, B, C, D}, {D, A, B, C, D}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.list.size());
        Keys list = c.list;
        showWheel(list);
        EXPECT_EQ(titles(), textsOf(c.shown));
        EXPECT_TRUE(isSmall(top()));
        EXPECT_TRUE(isLarge(mid()));
        EXPECT_TRUE(isSmall(low()));
        EXPECT_EQ(heights(), kRest);
        EXPECT_EQ(list, c.list);
        scene()->removeAllChildren();
        frames(1);
    }
}

TEST_F(MenuWheel, EachDragOf165TurnsTheListOneStepWithItsSound)
{
    struct Case
    {
        float dy;
        Keys list;  // after the drag
        Keys shown; // top-most to bottom-most
        size_t steps;
    };
    const Case cases[] = {
        {160, {A, B, C}, {C, A, B, C, A}, 0},  {170, {B, C, A}, {A, B, C, A, B}, 1},
        {340, {C, A, B}, {B, C, A, B, C}, 2},  {-170, {C, A, B}, {B, C, A, B, C}, 1},
        {-340, {B, C, A}, {A, B, C, A, B}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dy);
        Keys list{A, B, C};
        showWheel(list);
        drag(centre, c.dy);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(titles(), textsOf(c.shown));
        EXPECT_EQ(sounds(), std::vector<std::string>(c.steps, kStepSound));
        if (c.steps > 0)
        {
            EXPECT_EQ(heights(), kRest); // a step puts the buttons back at rest at once
        }
        release(Vec2(centre.x, centre.y + c.dy));
        step(0.5);
        EXPECT_TRUE(receiver.keys.empty());
        scene()->removeAllChildren();
        frames(1);
    }
}

TEST_F(MenuWheel, TheButtonsFollowTheFingerAndTheLargeStyleMovesWithTheCentre)
{
    Keys list{A, B, C};
    showWheel(list);
    drag(centre, 50);
    EXPECT_EQ(heights(), (std::array<float, 5>{635, 470, 305, 140, -25}));
    EXPECT_TRUE(isLarge(mid()));
    moveTo(Vec2(centre.x, centre.y + 80));
    EXPECT_TRUE(isSmall(mid()));
    EXPECT_TRUE(isSmall(low()));
    moveTo(Vec2(centre.x, centre.y + 95));
    EXPECT_TRUE(isLarge(low()));
    moveTo(Vec2(centre.x, centre.y));
    EXPECT_TRUE(isSmall(low()));
    EXPECT_TRUE(isLarge(mid()));
    moveTo(Vec2(centre.x, centre.y - 95));
    EXPECT_TRUE(isLarge(top()));
    EXPECT_TRUE(isSmall(mid()));
    EXPECT_TRUE(isSmall(low()));
}

TEST_F(MenuWheel, ATapOnTheCentreReportsItsKeyOnlyWhenItMovedNoMoreThan75)
{
    struct Case
    {
        std::vector<float> path; // heights the finger passes through before it lets go
        bool selects;
    };
    const Case cases[] = {
        {{}, true},        {{70}, true}, {{-75}, true}, {{80}, false}, {{80, 0}, false}, // brought back before release
        {{-80, 0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path.empty() ? 0 : c.path.front());
        Keys list{A, B, C};
        showWheel(list);
        receiver.keys.clear();
        press(centre);
        for (float dy : c.path)
            moveTo(Vec2(centre.x, centre.y + dy));
        release(Vec2(centre.x, centre.y + (c.path.empty() ? 0 : c.path.back())));
        EXPECT_EQ(receiver.keys, c.selects ? Keys{B} : Keys{});
        EXPECT_EQ(list, (Keys{A, B, C}));
        EXPECT_TRUE(sounds().empty()); // the receiver, not the wheel, sounds a choice
        scene()->removeAllChildren();
        frames(1);
    }
}

TEST_F(MenuWheel, ATapReportsTheFirstKeyWithTheCentresText)
{
    // Neither key is in the dictionary: both show the same (empty) text.
    Keys list{"NO_SUCH_KEY_1", "NO_SUCH_KEY_2", A};
    showWheel(list);
    ASSERT_EQ(mid()->getTitleText(), "");
    ASSERT_TRUE(tap(mid()));
    EXPECT_EQ(receiver.keys, Keys{"NO_SUCH_KEY_1"});
}

TEST_F(MenuWheel, ReleaseFarUpOrDownTurnsOneMoreStepWithASlideElseTheWheelSnapsBack)
{
    struct Case
    {
        float dy;
        Keys list; // after the release
        size_t sounds;
        float midAtRelease; // where the centre button starts its slide
    };
    const Case cases[] = {
        {120, {B, C, A}, 1, 90 + 120}, // the centre takes the key from the lower button's place
        {-120, {C, A, B}, 1, 420 - 120},
        {100, {A, B, C}, 0, 355},
        {-100, {A, B, C}, 0, 155},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dy);
        Keys list{A, B, C};
        showWheel(list);
        dragAndRelease(c.dy);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(sounds().size(), c.sounds);
        EXPECT_FLOAT_EQ(mid()->getPositionY(), c.midAtRelease);
        step(0.15);
        const float halfway = mid()->getPositionY();
        EXPECT_GT(std::abs(halfway - c.midAtRelease), 5.0f);
        EXPECT_GT(std::abs(halfway - 255.0f), 5.0f);
        step(0.2);
        EXPECT_EQ(heights(), kRest);
        EXPECT_TRUE(isLarge(mid()));
        EXPECT_TRUE(isSmall(top()));
        EXPECT_TRUE(isSmall(low()));
        EXPECT_EQ(titles()[2], Language::getStringByKey(c.list[1].c_str()));
        EXPECT_TRUE(receiver.keys.empty());
        scene()->removeAllChildren();
        frames(1);
    }
}

TEST_F(MenuWheel, EachListKeepsItsRotationAcrossSwaps)
{
    Keys main{A, B, C};
    Keys other{D, A};
    showWheel(main);
    dragAndRelease(170);
    ASSERT_EQ(main, (Keys{B, C, A}));

    wheel->changeMenuList(other);
    EXPECT_EQ(titles(), textsOf({A, D, A, D, A}));
    dragAndRelease(-170);
    EXPECT_EQ(other, (Keys{A, D}));

    wheel->changeMenuList(main);
    EXPECT_EQ(main, (Keys{B, C, A}));
    EXPECT_EQ(titles(), textsOf({A, B, C, A, B}));
    step(0.5);
    ASSERT_TRUE(tap(mid()));
    EXPECT_EQ(receiver.keys, Keys{C});
}

TEST_F(MenuWheel, ADragThatEndsOutsideTheWheelStepsOnTheWayAndSnapsBack)
{
    Keys list{A, B, C, D};
    showWheel(list);
    drag(centre, 560); // past the top of the screen
    release(Vec2(centre.x, centre.y + 560));
    // Three steps of 165 on the way; the 65 left over is below 370, so the wheel snaps back.
    EXPECT_EQ(list, (Keys{D, A, B, C}));
    EXPECT_EQ(sounds().size(), 3u);
    step(0.35);
    EXPECT_EQ(heights(), kRest);
    EXPECT_TRUE(receiver.keys.empty());
}

TEST_F(MenuWheel, ASecondFingerDuringADragIsIgnored)
{
    Keys list{A, B, C};
    showWheel(list);
    expectASecondFingerIgnored(list, B);
}

// A cancelled touch (the driver cancels a tap that something else took) must not leave the wheel following a
// finger that is gone.
TEST_F(MenuWheel, ACancelledTouchPutsTheWheelBackAndFreesItForTheNextTouch)
{
    Keys list{A, B, C};
    showWheel(list);
    expectACancelledTouchEnded(B);
}

TEST_F(MenuWheel, ADragStartedDuringASlideTakesTheButtonsFromWhereTheyAre)
{
    Keys list{A, B, C};
    showWheel(list);
    expectADragToStopASlide();
}

TEST_F(MenuWheel, AReceiverThatTakesTheWheelOffItsScreenOnSelectionIsSafe)
{
    struct Leaving : MenuCallback
    {
        virtual ~Leaving() = default;
        void onSelectCallback(std::string key) override
        {
            chosen = key;
            wheel->removeFromParentAndCleanup(true);
        }
        MenuWheelLayer* wheel = nullptr;
        std::string chosen;
    } leaving;
    Keys list{A, B, C};
    showWheel(list);
    leaving.wheel = wheel;
    wheel->setCallback(&leaving);
    ASSERT_TRUE(tap(mid()));
    frames(2);
    EXPECT_EQ(leaving.chosen, B);
    EXPECT_TRUE(scene()->getChildren().empty());
}

} // namespace
