// The photo picker bridge: which callback receives a stored picture, and what is ignored.
#include "board/ImagePicker.h"
#include "board/HostNatives.h"
#include "host/Host.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{
// Gives each test a reset host with the natives registered, and an empty running scene whose
// children are then only what the picker adds.
class Picker : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Call counts start from zero, and a method that another test removed is back.
        host::Host::instance().reset();
        board::registerHostNatives();
        director()->runWithScene(Scene::create());
        frames(1);
    }
    void TearDown() override
    {
        // The callbacks hold references to a test's local variables, so the picker must not keep
        // them beyond the test. It goes before the engine it draws with is taken down.
        ImagePicker::destoryInstance();
        EngineTest::TearDown();
    }
};
} // namespace

TEST_F(Picker, TheLatestOpenReceivesEveryStoredPictureUntilRemoved)
{
    std::vector<std::string> a, b;
    ImagePicker::getInstance()->openPhoto([&](std::string path) { a.push_back(path); });
    // Replaces the first callback although no picture has arrived for it yet. The new one is not
    // used up by a picture, so both go to b.
    ImagePicker::getInstance()->openCamera([&](std::string path) { b.push_back(path); });
    EXPECT_EQ(host::Host::instance().countCalls("openPhoto"), 1u);
    EXPECT_EQ(host::Host::instance().countCalls("openCamera"), 1u);
    host::Host::instance().sendImageSaved("/pictures/one.png");
    host::Host::instance().sendImageSaved("/pictures/two.png");
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b, (std::vector<std::string>{"/pictures/one.png", "/pictures/two.png"}));

    ImagePicker::getInstance()->removeListener();
    host::Host::instance().sendImageSaved("/pictures/three.png");
    EXPECT_EQ(b.size(), 2u);
}

TEST_F(Picker, APictureBeforeAnyOpenIsIgnored)
{
    ImagePicker::getInstance();
    // The host's call still succeeds with no callback set; the picture is simply dropped.
    EXPECT_TRUE(host::Host::instance().sendImageSaved("/pictures/early.png"));
    EXPECT_FALSE(ImagePicker::getInstance()->hasListener());
}

TEST_F(Picker, AMissingHostMethodOpensNothingButKeepsTheCallback)
{
    host::Host::instance().removeMethod(host::kImagePickerClass, "openPhoto");
    std::string got;
    ImagePicker::getInstance()->openPhoto([&](std::string path) { got = path; });
    EXPECT_EQ(host::Host::instance().countCalls("openPhoto"), 0u);
    host::Host::instance().sendImageSaved("/pictures/late.png");
    // The callback is stored even though the host call could not be made, so a picture arriving
    // later still finds it.
    EXPECT_EQ(got, "/pictures/late.png");
}

TEST_F(Picker, ThePanelSlidesInOverTheSceneAndCancelOrATouchOutsideClosesIt)
{
    ImagePicker::getInstance()->callImagePickerWithPhotoAndCamera([](std::string) {});
    step(0.1);
    Scene* scene = director()->getRunningScene();
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    // Borrowed from the scene, so it must not be used after the panel has closed.
    Node* panel = scene->getChildren().front();
    step(0.5);
    EXPECT_EQ(panel->getOpacity(), 125);

    auto* inside = new Touch(1, Vec2(40, 20)); // on the background, away from the buttons
    director()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, inside);
    director()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, inside);
    // The test holds the reference that came with new and has to give it back itself.
    inside->release();
    step(0.5);
    EXPECT_EQ(scene->getChildrenCount(), 1u);

    auto* outside = new Touch(2, Vec2(960, 1000));
    // Closing happens on the touch's beginning; no ENDED is sent.
    director()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, outside);
    outside->release();
    step(0.5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Picker, APanelWhoseSceneWentAwayIsNeverReachedAgainAndTheNextOneOpens)
{
    ImagePicker::getInstance()->callImagePickerWithPhotoAndCamera([](std::string) {});
    step(0.1);
    ASSERT_EQ(director()->getRunningScene()->getChildrenCount(), 1u);
    director()->replaceScene(Scene::create());
    frames(2); // the old scene and its panel are let go of by everything but the picker
    // The picker still remembers a panel whose scene has been replaced. Destroying it must not
    // reach into that scene.
    ImagePicker::destoryInstance();

    ImagePicker::getInstance()->callImagePickerWithPhotoAndCamera([](std::string) {});
    step(0.1);
    Scene* scene = director()->getRunningScene();
    // The new panel belongs to the scene running now, and the touch below shows that it can also
    // be closed.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* outside = new Touch(1, Vec2(960, 1000));
    director()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, outside);
    outside->release();
    step(0.5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
