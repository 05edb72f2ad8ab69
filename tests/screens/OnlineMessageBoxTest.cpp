// An online screen's one message box: a new box replaces the old, and a waiting box that nothing replaced
// gives up after its limit on the screen's clock.
#include "online/common/OnlineMessageBox.h"
#include "core/AlertDailogLayer.h"
#include "engine/Scene.h"
#include "support/ScreenFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{

class OnlineMessageBoxTest : public darts_test::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        screen = Layer::create();
        show(screen);
    }
    // The texts of the screen's boxes, in order.
    std::vector<std::string> boxes() const
    {
        std::vector<std::string> texts;
        for (Node* child : screen->getChildren())
            if (child->getName() == AlertDailogLayer::kName)
                texts.push_back(textOf(layoutPart(child, "Layer", "dailog/Text"), "dailog/Text"));
        return texts;
    }
    Layer* screen = nullptr;
};

TEST_F(OnlineMessageBoxTest, ANewBoxReplacesTheOldInEitherLook)
{
    OnlineMessageBox::show(screen, "first");
    OnlineMessageBox::show(screen, "second", OnlineMessageBox::kWaitingLook);
    frames(1);
    EXPECT_EQ(boxes(), std::vector<std::string>{"second"});
    OnlineMessageBox::show(screen, "third");
    frames(1);
    EXPECT_EQ(boxes(), std::vector<std::string>{"third"});
    // The waiting look has no OK; the online look has one.
    EXPECT_NE(layoutPart(screen->getChildByName(AlertDailogLayer::kName), "Layer", "dailog/Button_ok"), nullptr);
}

TEST_F(OnlineMessageBoxTest, AWaitingBoxGivesUpOnlyWhenNothingReplacedIt)
{
    OnlineMessageBox::showWaiting(screen, "waiting", "failed");
    step(19.9);
    EXPECT_EQ(boxes(), std::vector<std::string>{"waiting"});
    step(0.2);
    EXPECT_EQ(boxes(), std::vector<std::string>{"failed"});

    // An answer's box stands: the earlier wait does not overwrite it.
    OnlineMessageBox::showWaiting(screen, "waiting", "failed");
    step(5);
    OnlineMessageBox::show(screen, "answered");
    step(30);
    EXPECT_EQ(boxes(), std::vector<std::string>{"answered"});

    // A second waiting box waits its own full limit.
    OnlineMessageBox::showWaiting(screen, "connecting", "failed");
    step(15);
    OnlineMessageBox::showWaiting(screen, "logging in", "failed");
    step(15);
    EXPECT_EQ(boxes(), std::vector<std::string>{"logging in"});
    step(6);
    EXPECT_EQ(boxes(), std::vector<std::string>{"failed"});

    // A screen that ends the wait itself keeps its waiting box.
    OnlineMessageBox::showWaiting(screen, "uploading", "failed");
    OnlineMessageBox::cancelWait(screen);
    step(30);
    EXPECT_EQ(boxes(), std::vector<std::string>{"uploading"});
}

} // namespace
