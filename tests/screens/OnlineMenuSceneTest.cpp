// The online menu and its wheel: titles that are the entries themselves, the drag and release table, a tap
// that reports the title and still settles the wheel, one touch at a time, the room of the tapped mode, the
// screen's three buttons and a wheel built anew on every entry.
#include "online/lobby/OnlineMenuScene.h"
#include "audio/SoundEngine.h"
#include "board/HostNatives.h"
#include "host/Host.h"
#include "layouts/OnlineMenuSceneLayout.h"
#include "net/EventQueue.h"
#include "online/client/OnlineCenter.h"
#include "online/lobby/OnlineMenuBtnLayer.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/lobby/OnlineSettingScene.h"
#include "shell/MainScene.h"
#include "support/MenuWheelFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "wire/Vocabulary.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using wire::ActionId;

using namespace engine;
using Keys = std::vector<std::string>;
namespace L = layouts::OnlineMenuScene;

namespace
{

// The tests draw a line between these: kStepSound marks one turn of the wheel, whether made during
// the drag or on release, while kChoiceSound belongs to the menu's answer to a centre tap. The
// wheel alone, with the fixture as receiver, plays nothing on a tap.
constexpr const char* kStepSound = "audio/changeselecterdemo.mp3";
constexpr const char* kChoiceSound = "audio/decision4demo.mp3";
constexpr const char* kBackSound = "audio/back_listdemo.mp3";
// The menu's entries in their starting order. The place of an entry here is also the mode its tap
// opens: A is 0, B is 1 and C is 2, however far the wheel has turned.
const std::string A = "01 GAME", B = "STANDARD CRICKET", C = "PRACTICE";

class OnlineWheel : public darts_test::MenuWheelFixture
{
protected:
    // The list goes in by reference because the wheel rotates the caller's own vector, which the
    // tests read back after a turn. It must therefore live as long as the wheel can still be
    // turned.
    void showWheel(Keys& list) { MenuWheelFixture::showWheel(OnlineMenuBtnLayer::create(), list); }

    static bool isLarge(const ui::Button* b) { return hasStyle(b, true, Color3B{1, 245, 254}); }
    static bool isSmall(const ui::Button* b) { return hasStyle(b, false, Color3B{255, 255, 255}); }
    // Only the three middle buttons are checked; the spare ones beyond them, which titles() also
    // reports, are not.
    bool atRestStyles() const { return isSmall(top()) && isLarge(mid()) && isSmall(low()); }

    // A point on the wheel's panel beside the buttons, in the scene's space.
    Vec2 besideTheButtons() const
    {
        // 255 is the centre button's resting height, so a drag from here covers the same heights
        // as one that starts on the button. The point is given in the panel's space and converted,
        // so it does not depend on where the panel stands.
        Node* panel = mid()->getParent();
        return panel->convertToWorldSpace(Vec2(100, 255));
    }
    // Ends one table row. The reported titles would otherwise pile up from row to row, and the
    // wheel has to go before the row's local list does. Sounds are not cleared here.
    void clearScene()
    {
        scene()->removeAllChildren();
        frames(1);
        receiver.keys.clear();
    }
};

TEST_F(OnlineWheel, TitlesAreTheEntriesThemselvesWrappingWithTheSecondInTheCentre)
{
    // "SETTING" has a dictionary text ("SETTINGS"): this wheel shows the entry, not the text.
    const std::string S = "SETTING";
    struct Case
    {
        Keys list;
        Keys shown; // top-most to bottom-most
    };
    // Place i from the top shows entry (i - 1) modulo the list's size, so the centre, i = 2, shows
    // entry 1, or entry 0 of a list of one. With {A, S} the places give S, A, S, A, S.
    const Case cases[] = {
        {{S}, {S, S, S, S, S}},
        {{A, S}, {S, A, S, A, S}},
        {{A, B, C}, {C, A, B, C, A}},
        {{A, B, C, S}, {S, A, B, C, S}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.list.size());
        Keys list = c.list;
        showWheel(list);
        EXPECT_EQ(titles(), c.shown);
        EXPECT_TRUE(atRestStyles());
        EXPECT_EQ(heights(), kRest);
        ASSERT_TRUE(tap(mid()));
        EXPECT_EQ(receiver.keys, Keys{c.shown[2]}); // the title itself
        // A tap on a wheel at rest reports the title but must not rotate the list.
        EXPECT_EQ(list, c.list);
        clearScene();
    }
}

TEST_F(OnlineWheel, DragAndReleaseTable)
{
    struct Case
    {
        const char* name;
        bool onCentre;           // the finger starts on the centre button, else on the panel beside it
        std::vector<float> path; // heights above the start the finger passes through before it lets go
        size_t stepsDuringDrag;  // step sounds before the release
        float midAtRelease;      // where the centre button is (or starts its slide) just after the release
        Keys list;               // after the release
        Keys reported;
        size_t sounds; // step sounds in all
    };
    // At rest the low, centre and top buttons stand at 90, 255 and 420. A release step makes a
    // neighbour the new centre, and its slide starts where the drag had carried it. After 125 up
    // the old centre is at 380, so the list turns to {B, C, A} and the button from below starts at
    // 90 + 125 = 215. After 120 down the one from above starts at 420 - 120 = 300. Without a
    // release step the centre slides back from its own height, as with 45 up, from 300.
    const Case cases[] = {
        {"75 is still a tap", true, {75}, 0, 330, {A, B, C}, {B}, 0},
        {"-75 is still a tap", true, {-75}, 0, 180, {A, B, C}, {B}, 0},
        {"45: a tap that also slides back", true, {45}, 0, 300, {A, B, C}, {B}, 0},
        {"76 and back is no tap", true, {76, 0}, 0, 255, {A, B, C}, {}, 0},
        {"-76 and back is no tap", true, {-76, 0}, 0, 255, {A, B, C}, {}, 0},
        {"165 is no drag step, but a release step", true, {165}, 0, 90 + 165, {B, C, A}, {}, 1},
        {"170: one drag step", true, {170}, 1, 255, {B, C, A}, {}, 1},
        {"-170: one drag step down", true, {-170}, 1, 255, {C, A, B}, {}, 1},
        // After a step the count starts again where it happened: 160 more is no second step, though
        // the centre then stands at 415 and turns the wheel once more on release.
        {"170 then 160 more", true, {170, 330}, 1, 90 + 160, {C, A, B}, {}, 2},
        {"released at 380", true, {125}, 0, 90 + 125, {B, C, A}, {}, 1},
        {"released at 135", true, {-120}, 0, 420 - 120, {C, A, B}, {}, 1},
        {"released at 300 from the panel", false, {45}, 0, 300, {A, B, C}, {}, 0},
        {"released at 255 from the panel", false, {}, 0, 255, {A, B, C}, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Keys list{A, B, C};
        showWheel(list);
        const Vec2 start = c.onCentre ? centre : besideTheButtons();
        press(start);
        float last = 0;
        // Each height is measured from the start, not from the previous one, so {76, 0} means up
        // 76 and back to the starting point. An empty path lets go where it pressed.
        for (float target : c.path)
        {
            // In steps of 10, as a finger moves.
            const float unit = target > last ? 10.0f : -10.0f;
            // Stops short of the target, which the move after the loop then hits exactly: 76 is
            // reached by 10, 20 and so on to 70, then 76. Small moves matter because a drag step
            // restarts its count at the move that caused it.
            for (float y = last + unit; unit > 0 ? y < target : y > target; y += unit)
                moveTo(Vec2(start.x, start.y + y));
            moveTo(Vec2(start.x, start.y + target));
            last = target;
        }
        EXPECT_EQ(sounds().size(), c.stepsDuringDrag);
        release(Vec2(start.x, start.y + last));
        EXPECT_FLOAT_EQ(mid()->getPositionY(), c.midAtRelease);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(receiver.keys, c.reported);
        // sounds() hands over what has played and forgets it, so this second call sees only what
        // the release added.
        EXPECT_EQ(sounds().size(), c.sounds - c.stepsDuringDrag);
        // Long enough for the slide to end. The height just after the release had to be read
        // before this.
        step(0.35);
        EXPECT_EQ(heights(), kRest);
        EXPECT_TRUE(atRestStyles());
        EXPECT_EQ(titles()[2], c.list[1]);
        clearScene();
    }
}

TEST_F(OnlineWheel, ThreeScrollsInOneDirectionBringTheListBack)
{
    // Each slide must settle before the next drag, since a drag begun during a slide takes the
    // buttons from where they are and would let go at another height.
    auto releaseThrice = [this](float dy)
    {
        for (int i = 0; i < 3; ++i)
        {
            dragAndRelease(dy);
            step(0.35);
        }
    };
    struct Case
    {
        const char* name;
        std::function<void()> scrollThrice;
    };
    // A drag of 510 is three steps of 170, which leaves the wheel at its resting heights, so the
    // release adds no fourth sound. The shorter drags turn once per release: {B, C, A}, then {C,
    // A, B}, then {A, B, C} for 125.
    const Case cases[] = {
        {"three drag steps up", [this] { dragAndRelease(3 * 170); }},
        {"three drag steps down", [this] { dragAndRelease(-3 * 170); }},
        {"three releases at 380", [&] { releaseThrice(125); }},
        {"three releases at 135", [&] { releaseThrice(-120); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Keys list{A, B, C};
        showWheel(list);
        const auto before = titles();
        c.scrollThrice();
        step(0.35);
        EXPECT_EQ(list, (Keys{A, B, C}));
        EXPECT_EQ(titles(), before);
        EXPECT_EQ(sounds(), Keys(3, kStepSound));
        EXPECT_TRUE(receiver.keys.empty());
        clearScene();
    }
}

TEST_F(OnlineWheel, ATouchOutsideThePanelMovesNothing)
{
    Keys list{A, B, C};
    showWheel(list);
    Node* panel = mid()->getParent();
    const Vec2 outside = panel->convertToWorldSpace(Vec2(700, 800));
    // From the panel, 300 down would be well past the 170 that makes a drag step.
    drag(outside, -300);
    release(Vec2(outside.x, outside.y - 300));
    EXPECT_EQ(heights(), kRest);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(OnlineWheel, ASecondFingerDuringADragIsIgnored)
{
    Keys list{A, B, C};
    showWheel(list);
    expectASecondFingerIgnored(list, B);
}

TEST_F(OnlineWheel, ACancelledTouchPutsTheWheelBackAndFreesItForTheNextTouch)
{
    Keys list{A, B, C};
    showWheel(list);
    expectACancelledTouchEnded(B);
}

TEST_F(OnlineWheel, ADragStartedDuringASlideTakesTheButtonsFromWhereTheyAre)
{
    Keys list{A, B, C};
    showWheel(list);
    expectADragToStopASlide();
}

// Records, for each sound, whether a scene change had begun when it played.
class ChangeAtSound : public SoundBackend
{
public:
    // Keeps a reference, so the vector must outlive the backend's use.
    explicit ChangeAtSound(std::vector<bool>& out) : out_(out) {}
    void preload(const std::string&) override {}
    void unload(const std::string&) override {}
    void play(const std::string&, float, bool) override
    {
        out_.push_back(Director::getInstance()->isSceneChangePending());
    }
    void stopAll() override {}

private:
    std::vector<bool>& out_;
};

class OnlineMenu : public darts_test::MenuWheelFixture
{
protected:
    void SetUp() override
    {
        MenuWheelFixture::SetUp();
        dir_ = std::make_unique<darts_test::TempWritableDir>();
        host::Host::instance().reset();
        board::registerHostNatives();
        // No server answers here: a room's connection that fails (on the worker's time) must not put the
        // lost-connection box over the next case's menu, so the network's notifications are held.
        net::EventQueue::instance().setHeld(true);
    }
    void TearDown() override
    {
        // The client goes first and the queue is emptied while still held, so that no leftover
        // notification is delivered once holding ends.
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        SoundEngine::getInstance()->setBackend(nullptr);
        MenuWheelFixture::TearDown();
        dir_.reset();
        host::Host::instance().reset();
    }
    // Starts a fresh menu and refreshes menu, root and the fixture's button pointers, which belong
    // to the previous scene until then. The assertions end only this function, not the calling
    // test.
    void open()
    {
        director()->replaceScene(OnlineMenuScene::createScene());
        frames(2);
        menu = running<OnlineMenuScene>();
        ASSERT_NE(menu, nullptr);
        root = menu->getChildByName(L::kRoot);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(wheels(), 1);
        findButtons(findBelow<OnlineMenuBtnLayer>(root));
    }
    // Counts direct children of the root only, which is enough to show that a second entry did not
    // leave the old wheel beside the new one.
    int wheels() const
    {
        int n = 0;
        for (Node* child : root->getChildren())
            n += dynamic_cast<OnlineMenuBtnLayer*>(child) != nullptr;
        return n;
    }
    // The screen that runs once the fade has ended.
    Node* afterTheFade()
    {
        // Outlasts the 0.4 s fade that the tests expect. A null result makes the callers' casts
        // fail, so an empty scene counts as the wrong screen.
        step(0.5);
        return scene()->getChildren().empty() ? nullptr : scene()->getChildren().front();
    }
    static bool isRoom(Node* node, int mode)
    {
        auto* room = dynamic_cast<OnlineRoomScene*>(node);
        return room && room->getGameMode() == mode;
    }

    std::unique_ptr<darts_test::TempWritableDir> dir_;
    OnlineMenuScene* menu = nullptr;
    Node* root = nullptr;
};

TEST_F(OnlineMenu, OpensWithTheOverlayWhiteLightsAndTheWheelOfTheThreeModes)
{
    open();
    EXPECT_NE(menu->getChildByName("BleCtrlLayer"), nullptr);
    // Shows that the screen did send something to the board, so the loop below cannot pass on an
    // untouched host.
    ASSERT_FALSE(host::Host::instance().boardCommands().empty());
    for (const host::BoardLight& light : host::Host::instance().lights())
        EXPECT_EQ(light, (host::BoardLight{true, 1, 1, 1}));
    EXPECT_EQ(ui::findNode<Node>(root, L::kButtonLed)->getTag(), 1);
    EXPECT_EQ(titles(), (Keys{C, A, B, C, A}));
    EXPECT_TRUE(hasStyle(mid(), true, Color3B{1, 245, 254}));
    EXPECT_TRUE(hasStyle(top(), false, Color3B{255, 255, 255}));
    // The mode stays 0 until a tap, although the entry in the centre is B, whose mode is 1.
    EXPECT_EQ(menu->getGameMode(), 0);
}

TEST_F(OnlineMenu, ACentreTapOpensTheRoomOfTheTappedMode)
{
    struct Case
    {
        float turn; // a drag and release before the tap (0: none)
        std::string title;
        int mode;
    };
    // The mode follows the title and not its place, as the tapped entry is at index 1 each time.
    // Every row also starts from A, B, C again: if the {B, C, A} left by the second row survived,
    // turning down would bring B to the centre, not A.
    const Case cases[] = {{0, B, 1}, {125, C, 2}, {-120, A, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        open();
        if (c.turn != 0)
        {
            dragAndRelease(c.turn);
            step(0.35);
            // Drops the turn's step sound, so that the check after the tap sees the choice sound
            // alone.
            sounds();
        }
        ASSERT_TRUE(tap(mid()));
        EXPECT_EQ(sounds(), Keys{kChoiceSound});
        // Read before the fade ends, while the menu is still the running screen.
        EXPECT_EQ(menu->getGameMode(), c.mode);
        // The change is only pending after the tap; the transition exists from the next frame on.
        frames(1);
        ASSERT_NE(director()->getTransition(), nullptr);
        EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
        EXPECT_TRUE(isRoom(afterTheFade(), c.mode));
    }
}

TEST_F(OnlineMenu, TheButtonsLeadHomeAndToTheProfileEditor)
{
    struct Case
    {
        const char* button;
        std::vector<bool> sounds; // for each sound: had the fade begun
        std::function<bool(Node*)> isNext;
    };
    // Back plays its sound after asking for the change, hence true. The light button neither plays
    // nor leaves, so the menu itself is still there afterwards.
    const std::vector<Case> cases{
        {L::kButtonBack, {true}, [](Node* n) { return dynamic_cast<MainScene*>(n) != nullptr; }},
        {L::kButtonSetting, {}, [](Node* n) { return dynamic_cast<OnlineSettingScene*>(n) != nullptr; }},
        {L::kButtonLed, {}, [](Node* n) { return dynamic_cast<OnlineMenuScene*>(n) != nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        open();
        std::vector<bool> played;
        // Installed after open() and removed before the fade, so that only sounds of the tap are
        // recorded.
        SoundEngine::getInstance()->setBackend(std::make_unique<ChangeAtSound>(played));
        ASSERT_TRUE(tap(ui::findNode<Node>(root, c.button)));
        SoundEngine::getInstance()->setBackend(nullptr);
        EXPECT_EQ(played, c.sounds);
        // Compares addresses, not text, which works because the row holds the very constant
        // L::kButtonLed.
        EXPECT_EQ(director()->isSceneChangePending(), c.button != L::kButtonLed);
        if (director()->isSceneChangePending())
        {
            frames(1);
            ASSERT_NE(director()->getTransition(), nullptr);
            EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
        }
        EXPECT_TRUE(c.isNext(afterTheFade()));
    }
}

TEST_F(OnlineMenu, ARoomEntryAnswerOpensTheRoomOfTheChosenMode)
{
    open();
    // An answer to another action must not open a room.
    menu->scutCallback(ActionId::Login, "{}");
    EXPECT_FALSE(director()->isSceneChangePending());
    menu->scutCallback(ActionId::EnterRoom, "{}");
    // Nothing was tapped, so the chosen mode is still the initial 0.
    EXPECT_TRUE(isRoom(afterTheFade(), 0));
}

TEST_F(OnlineMenu, EachEntryBuildsTheWheelAnewOverTheListAsItWasLeft)
{
    open();
    dragAndRelease(125);
    step(0.35);
    // Covering the menu and uncovering it makes the same object leave and enter again, unlike
    // open(), which creates a new one.
    director()->pushScene(Scene::create());
    frames(2);
    director()->popScene();
    frames(2);
    ASSERT_EQ(running<OnlineMenuScene>(), menu);
    EXPECT_EQ(wheels(), 1);
    // The buttons found by open() belonged to the wheel that the new entry replaced.
    findButtons(findBelow<OnlineMenuBtnLayer>(root));
    // The turn left {B, C, A}, and the new wheel again puts its second entry, C, in the centre;
    // the tap below therefore gives mode 2.
    EXPECT_EQ(titles(), (Keys{A, B, C, A, B}));
    ASSERT_TRUE(tap(mid()));
    EXPECT_EQ(sounds(), Keys{kChoiceSound}); // one wheel answered
    EXPECT_EQ(menu->getGameMode(), 2);
}

} // namespace
