// The message box and the confirmation box: pop-in and sound on entry, OK and Cancel, result functions that
// remove the box or its parent, the online look and the dictionary titles.
#include "core/AlertDailogLayer.h"
#include "core/DailogLayer.h"
#include "core/Language.h"
#include "layouts/AlertDailogLayerLayout.h"
#include "layouts/DailogLayerLayout.h"
#include "layouts/OnlineAlertDailogLayerLayout.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/Text.h"

#include <string>
#include <vector>

using namespace engine;
namespace AL = layouts::AlertDailogLayer;
namespace DL = layouts::DailogLayer;

namespace
{

// Drives the two boxes the way a user meets them: a test builds a box, attaches it with show(),
// steps the clock past the panel's growth and taps OK or Cancel by node path or node pointer. What
// comes back is read from the result function's calls, the sounds, the log and whether the box
// still hangs in the scene. The two boxes differ on OK: the message box answers and removes
// itself, the confirmation box only answers and leaves closing to its result function or to
// Cancel. Tests that tap step kPopIn first, so the panel is at full size when the touch lands.
constexpr double kPopIn = 0.25; // a little more than the 0.2 s the panel takes to grow

class Dialogs : public darts_test::ScreenTest
{
protected:
    // Searches from the box's root layer, not from the scene, so it also works before the box is
    // shown. The confirmation box's tests use it too, so that box's root must carry the same name
    // as the message box's. Returns null when the root is absent.
    static Node* part(Node* box, const char* path)
    {
        Node* root = box->getChildByName(AL::kRoot);
        return root ? ui::findNode<Node>(root, path) : nullptr;
    }
    static std::string textOf(Node* box, const char* path)
    {
        // A part that is not found yields a marker text, so the comparison fails with a readable
        // message instead of dereferencing null.
        Node* node = part(box, path);
        return node ? node->getDescriptionText() : "<missing>";
    }
    // Shows the box on the running scene and lets the panel grow to full size.
    void showAndPopIn(Node* box)
    {
        show(box);
        step(kPopIn);
    }
};

TEST_F(Dialogs, TheMessageBoxPopsInWithItsSoundAndShowsTheText)
{
    AlertDailogLayer* box = AlertDailogLayer::creatDailog("Board error");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getName(), AlertDailogLayer::kName);
    EXPECT_EQ(textOf(box, AL::kText), "Board error");
    // Before the box enters the scene its panel is at scale 0 and no sound has played; entering
    // starts both.
    EXPECT_EQ(part(box, AL::kDailog)->getScale(), 0.0f);
    EXPECT_TRUE(sounds().empty());

    show(box);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
    // 0.1 s is halfway through the 0.2 s growth. The bounds 0.2 and 0.8 prove that the panel is
    // still growing without fixing the curve; the further 0.15 s makes 0.25 s in all, past the
    // end.
    step(0.1);
    const float half = part(box, AL::kDailog)->getScale();
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    step(0.15);
    EXPECT_FLOAT_EQ(part(box, AL::kDailog)->getScale(), 1.0f);
}

TEST_F(Dialogs, MessageOkRunsTheResultFunctionOnceWhileTheBoxIsStillShownThenRemovesIt)
{
    AlertDailogLayer* box = AlertDailogLayer::creatDailog("Name Repeat");
    showAndPopIn(box);
    // The position is taken while the button exists; after the tap there is no node left to ask.
    const Vec2 ok = centreOf(part(box, AL::kButtonOk));
    int calls = 0;
    bool shownDuringCall = false;
    box->callback = [&]
    {
        ++calls;
        // Looks the box up from inside the result function, which proves the order: answer first,
        // removal afterwards.
        shownDuringCall = scene()->getChildByName(AlertDailogLayer::kName) != nullptr;
    };

    darts_test::LogCapture log;
    ASSERT_TRUE(tap("//Button_ok"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shownDuringCall);
    EXPECT_TRUE(log.contains("<AlertDailogLayer> BtnCallback"));
    EXPECT_EQ(scene()->getChildByName(AlertDailogLayer::kName), nullptr);

    // Where OK was, nothing answers any more.
    frames(2);
    // A raw touch at the remembered point, since a tap by path needs a node to find.
    press(ok);
    release(ok);
    EXPECT_EQ(calls, 1);
}

TEST_F(Dialogs, MessageOkWithoutAResultFunctionOnlyRemovesTheBox)
{
    showAndPopIn(AlertDailogLayer::creatDailog("Saved"));
    ASSERT_TRUE(tap("//Button_ok"));
    EXPECT_EQ(scene()->getChildByName(AlertDailogLayer::kName), nullptr);
}

// A result function may take down the screen that holds the box, or the box itself, before the box removes
// itself; and an OK that arrives again while the first one is being handled must not answer twice.
TEST_F(Dialogs, MessageOkSurvivesAResultFunctionThatRemovesTheBoxOrItsParent)
{
    enum class Removes
    {
        Parent,
        Box,
        TapsAgain
    };
    for (Removes what : {Removes::Parent, Removes::Box, Removes::TapsAgain})
    {
        SCOPED_TRACE(static_cast<int>(what));
        Layer* screen = Layer::create();
        show(screen);
        AlertDailogLayer* box = AlertDailogLayer::creatDailog("Connection lost");
        screen->addChild(box);
        step(kPopIn);
        Node* okButton = part(box, AL::kButtonOk);
        int calls = 0;
        box->callback = [&, screen, box, okButton]
        {
            // Counted before the branch, so an OK answered from within this function would show as
            // a second call. In the third case the inner tap does reach the button, and the box
            // itself has to ignore it.
            ++calls;
            if (what == Removes::Parent)
                screen->removeFromParent();
            else if (what == Removes::Box)
                box->removeFromParent();
            else
                EXPECT_TRUE(tap(okButton));
        };
        ASSERT_TRUE(tap(okButton));
        frames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(scene()->getChildByName(AlertDailogLayer::kName), nullptr);
        // When only the box was removed, or OK was tapped again, the screen layer is still in the
        // scene; clearing it gives the next case an empty one.
        scene()->removeAllChildren();
        frames(1);
    }
}

TEST_F(Dialogs, TheOnlineLookKeepsTheTextTheNameAndAWorkingOk)
{
    AlertDailogLayer* box = AlertDailogLayer::creatDailog("online_start_error");
    box->changeCsb(layouts::OnlineAlertDailogLayer::kFile);
    EXPECT_EQ(box->getName(), AlertDailogLayer::kName);
    // One child means the new look replaced the old root instead of being stacked on it; the text
    // has to be carried over to the new one.
    EXPECT_EQ(box->getChildrenCount(), 1u);
    EXPECT_EQ(textOf(box, AL::kText), "online_start_error");
    // Fetched after the change of look, because the earlier panel went with the old root. The new
    // one starts at scale 0 again, so the pop-in still has to run on entry.
    auto* panel = dynamic_cast<ui::Layout*>(part(box, AL::kDailog));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getScale(), 0.0f);
    EXPECT_EQ(panel->getBackGroundColor(), (Color3B{20, 66, 84})); // the online look's panel

    int calls = 0;
    box->callback = [&] { ++calls; };
    show(box);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
    step(kPopIn);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    ASSERT_TRUE(tap("//Button_ok"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene()->getChildByName(AlertDailogLayer::kName), nullptr);
}

TEST_F(Dialogs, ALookWithoutAnOkButtonGivesABoxOnlyItsParentEnds)
{
    AlertDailogLayer* box = AlertDailogLayer::creatDailog("loading");
    box->changeCsb(layouts::DailogLayer::kFile); // stands in for a look whose OK is missing: rename it away
    part(box, DL::kButtonOk)->setName("elsewhere");
    int calls = 0;
    box->callback = [&] { ++calls; };
    showAndPopIn(box);
    EXPECT_EQ(textOf(box, AL::kText), "loading");
    // The renamed button can still be touched, so the tap itself succeeds; with no OK under the
    // expected name, nothing answers and the box stays.
    ASSERT_TRUE(tap("//elsewhere"));
    EXPECT_EQ(calls, 0);
    EXPECT_NE(scene()->getChildByName(AlertDailogLayer::kName), nullptr);
}

TEST_F(Dialogs, TheConfirmationBoxTitlesItsButtonsFromTheDictionaryWhenItEnters)
{
    DailogLayer* box = DailogLayer::creatDailog("Restart this game?");
    ASSERT_NE(box, nullptr);
    // Unlike the message box, this one has no name to look it up by, so the tests below check its
    // parent or the scene's list of children.
    EXPECT_EQ(box->getName(), "");
    auto* ok = dynamic_cast<ui::Button*>(part(box, DL::kButtonOk));
    auto* cancel = dynamic_cast<ui::Button*>(part(box, DL::kButtonCancel));
    ASSERT_TRUE(ok && cancel);
    // Placeholder titles written after creation: if they are gone once the box is shown, the
    // titles were set on entry and not only when the box was built.
    ok->setTitleText("?");
    cancel->setTitleText("?");

    show(box);
    EXPECT_EQ(ok->getTitleText(), Language::getStringByKey("yes"));
    EXPECT_EQ(cancel->getTitleText(), Language::getStringByKey("no"));
    // The literal pins the dictionary's text as well; comparing with the lookup alone would also
    // pass if both sides held the same wrong string.
    EXPECT_EQ(ok->getTitleText(), "Yes");
    EXPECT_EQ(textOf(box, DL::kText), "Restart this game?");
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
    step(kPopIn);
    EXPECT_FLOAT_EQ(part(box, DL::kDailog)->getScale(), 1.0f);
}

TEST_F(Dialogs, ConfirmationOkAnswersAndLeavesTheBoxCancelClosesWithoutAWord)
{
    DailogLayer* box = DailogLayer::creatDailog("Quit?");
    std::vector<ClickType> answers;
    box->callback = [&](ClickType type) { answers.push_back(type); };
    showAndPopIn(box);

    darts_test::LogCapture log;
    ASSERT_TRUE(tap("//Button_ok"));
    EXPECT_EQ(answers, std::vector<ClickType>{CLICK_OK});
    // OK reports CLICK_OK and leaves the box in place, so the second tap can use the same box.
    // Cancel then removes it and adds no answer: the list stays at one.
    EXPECT_EQ(box->getParent(), scene());
    EXPECT_TRUE(log.contains("<DailogLayer> BtnCallback"));

    ASSERT_TRUE(tap("//Button_cancel"));
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(Dialogs, ConfirmationOkWithoutAResultFunctionDoesNothing)
{
    DailogLayer* box = DailogLayer::creatDailog("Quit?");
    showAndPopIn(box);
    ASSERT_TRUE(tap("//Button_ok"));
    EXPECT_EQ(box->getParent(), scene());
}

// The option menu answers OK by removing itself with the box inside, from within the box's function.
TEST_F(Dialogs, ConfirmationOkSurvivesAResultFunctionThatRemovesTheBoxsParent)
{
    Layer* menu = Layer::create();
    show(menu);
    DailogLayer* box = DailogLayer::creatDailog("End this turn?");
    menu->addChild(box);
    step(kPopIn);
    Node* okButton = part(box, DL::kButtonOk);
    // Saved before the tap, as the button leaves the scene together with the menu.
    const Vec2 ok = centreOf(okButton);
    int calls = 0;
    box->callback = [&, menu](ClickType type)
    {
        ++calls;
        if (type == CLICK_OK)
            menu->removeFromParentAndCleanup(true);
    };
    ASSERT_TRUE(tap(okButton));
    frames(2);
    EXPECT_EQ(calls, 1);
    // The menu was the scene's only child and the box hung inside it, so an empty list shows that
    // both are gone.
    EXPECT_TRUE(scene()->getChildren().empty());
    press(ok);
    release(ok);
    EXPECT_EQ(calls, 1);
}

} // namespace
