// The award video layer: playback on entry, removal half a second after the video ends, is paused or is
// stopped, stopping a layer whose player is gone, and two layers side by side.
#include "games/VideoLayer.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Layout.h"
#include "ui/VideoPlayer.h"

#include <string>

using namespace engine;

namespace
{

// Each test puts a layer on the running scene through play(), moves time on with step(), and asks
// shown() whether the layer is still a child of that scene. Delays are bracketed by two steps, one
// ending 0.05 s before the expected removal and one 0.05 s after it. player() finds the video node
// by its child name, so it can be used only while the layer is alive.
class Video : public darts_test::ScreenTest
{
protected:
    VideoLayer* play(const std::string& path)
    {
        VideoLayer* layer = VideoLayer::creatLayer(path);
        layer->setName("VideoPlayer");
        show(layer);
        return layer;
    }
    static ui::VideoPlayer* player(VideoLayer* layer) { return layer->getChildByName<ui::VideoPlayer>("videoPlayer"); }
    // Compares addresses without dereferencing the layer, so it can be asked about one that has
    // already been removed.
    bool shown(VideoLayer* layer) const
    {
        for (Node* child : scene()->getChildren())
            if (child == layer)
                return true;
        return false;
    }
};

TEST_F(Video, PlaysFullScreenOverBlackAndGoesHalfASecondAfterTheEnd)
{
    // The capture has to exist before play(), since both messages are logged while the layer is
    // created and shown.
    darts_test::LogCapture log;
    VideoLayer* layer = play("video/Ton_80.mp4");
    EXPECT_TRUE(log.contains("<VideoLayer> videoPlayer creatLayer:video/Ton_80.mp4"));
    EXPECT_TRUE(log.contains("<VideoLayer> Video: START PLAY"));
    ui::VideoPlayer* video = player(layer);
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_EQ(video->getFileName(), "video/Ton_80.mp4");
    EXPECT_TRUE(video->isKeepAspectRatioEnabled());
    EXPECT_EQ(video->getPosition(), Vec2(960, 540));
    auto* backdrop = dynamic_cast<ui::Layout*>(layer->getChildren().front());
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getBackGroundColor(), Color3B::BLACK);
    EXPECT_EQ(backdrop->getContentSize(), Size(1920, 1080));

    // 0.45 s past the end is still inside the half second; the next 0.1 s makes it 0.55 s and
    // crosses it.
    step(ui::VideoPlayer::kPlayingTime + 0.45);
    EXPECT_TRUE(shown(layer));
    step(0.1);
    EXPECT_FALSE(shown(layer));
}

TEST_F(Video, APauseOrAStopAlsoEndsTheLayerHalfASecondLater)
{
    for (auto event : {ui::VideoPlayer::EventType::PAUSED, ui::VideoPlayer::EventType::STOPPED})
    {
        VideoLayer* layer = play("video/Low_Ton.mp4");
        step(0.5);
        // The event is fired by hand, so the layer's reaction is tested apart from the player's
        // own pausing and stopping.
        player(layer)->fireEvent(event);
        step(0.45);
        EXPECT_TRUE(shown(layer));
        step(0.1);
        EXPECT_FALSE(shown(layer));
    }
}

TEST_F(Video, StopAndCancelStopsThePlayerOrOnlyLogsWhenItIsGone)
{
    VideoLayer* layer = play("video/High_Ton.mp4");
    layer->stopAndCancel();
    // No time has passed since the stop, so the layer and its player still exist and can be
    // queried.
    EXPECT_FALSE(player(layer)->isPlaying());
    step(0.55);
    EXPECT_FALSE(shown(layer));

    VideoLayer* bare = play("video/High_Ton.mp4");
    // Taking the player out first leaves stopAndCancel() with nothing to stop.
    bare->removeChildByName("videoPlayer");
    darts_test::LogCapture log;
    bare->stopAndCancel();
    EXPECT_TRUE(log.contains("<VideoLayer> stopAndCancel"));
    step(1.0);
    EXPECT_TRUE(shown(bare)) << "no stop event, so the layer stays until its parent removes it";
}

TEST_F(Video, TwoLayersEachPlayTheirOwnVideoAndGoOnTheirOwn)
{
    VideoLayer* first = play("video/Hat_Trick.mp4");
    step(1.0);
    VideoLayer* second = play("video/In_A_Bed.mp4");
    EXPECT_EQ(player(first)->getFileName(), "video/Hat_Trick.mp4");
    EXPECT_EQ(player(second)->getFileName(), "video/In_A_Bed.mp4");
    // The first layer has now run kPlayingTime + 0.55, past its removal; the second, started 1.0 s
    // later, is at kPlayingTime - 0.45 and still playing. The last step brings the second to
    // kPlayingTime + 0.55 as well.
    step(ui::VideoPlayer::kPlayingTime - 1.0 + 0.55);
    EXPECT_FALSE(shown(first));
    EXPECT_TRUE(shown(second));
    step(1.0);
    EXPECT_FALSE(shown(second));
}

TEST_F(Video, ATapDoesNotEndTheVideo)
{
    VideoLayer* layer = play("video/Ton_80.mp4");
    EXPECT_FALSE(tap(layer));
    EXPECT_TRUE(player(layer)->isPlaying());
}

} // namespace
