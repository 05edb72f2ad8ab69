// The award video card: its events, the 3 s play on the virtual clock, pausing, stopping, and events fired
// by tests.
#include "fixtures/WidgetFixture.h"
#include "ui/VideoPlayer.h"

using namespace engine;
using namespace engine::ui;
using darts_test::Events;

namespace
{
class Video : public darts_test::WidgetFixture
{
protected:
    VideoPlayer* addPlayer()
    {
        auto* player = VideoPlayer::create();
        player->setContentSize(Size(1920, 1080));
        player->setFileName("video/Ton_80.mp4");
        player->addEventListener(
            [this](Ref*, VideoPlayer::EventType t)
            {
                const char* names[] = {"PLAYING", "PAUSED", "STOPPED", "COMPLETED", "ERROR"};
                events.push_back(names[static_cast<int>(t)]);
            });
        scene->addChild(player);
        return player;
    }
};
} // namespace

TEST_F(Video, PlaysForThreeSecondsOnTheVirtualClockThenCompletesOnce)
{
    VideoPlayer* player = addPlayer();
    EXPECT_EQ(player->getDescriptionText(), "");
    player->play();
    EXPECT_EQ(events, (Events{"PLAYING"}));
    EXPECT_EQ(player->getDescriptionText(), "video/Ton_80.mp4");
    frames(179);
    EXPECT_EQ(events, (Events{"PLAYING"}));
    frames(1);
    EXPECT_EQ(events, (Events{"PLAYING", "COMPLETED"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->getDescriptionText(), "");
    step(5);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Video, PauseHoldsTheTimeAndStopEndsThePlay)
{
    VideoPlayer* player = addPlayer();
    player->play();
    step(1);
    player->pause();
    step(10);
    player->resume();
    step(1.9);
    EXPECT_EQ(events, (Events{"PLAYING", "PAUSED", "PLAYING"}));
    step(0.1);
    EXPECT_EQ(events.back(), "COMPLETED");

    events.clear();
    player->play();
    player->stop();
    player->stop(); // already stopped: nothing more
    step(4);
    EXPECT_EQ(events, (Events{"PLAYING", "STOPPED"}));
}

TEST_F(Video, EventsFiredByATestReachTheListenerAndSetTheState)
{
    VideoPlayer* player = addPlayer();
    player->play();
    player->fireEvent(VideoPlayer::EventType::PAUSED);
    EXPECT_FALSE(player->isPlaying());
    step(4);
    player->fireEvent(VideoPlayer::EventType::COMPLETED);
    EXPECT_EQ(events, (Events{"PLAYING", "PAUSED", "COMPLETED"}));
}

// The award layer removes the player (and itself) from the player's own completion event.
TEST_F(Video, ListenerMayRemoveThePlayer)
{
    VideoPlayer* player = addPlayer();
    frames(1);
    player->addEventListener(
        [this](Ref* sender, VideoPlayer::EventType t)
        {
            events.push_back(t == VideoPlayer::EventType::COMPLETED ? "COMPLETED" : "other");
            if (t == VideoPlayer::EventType::COMPLETED)
                static_cast<VideoPlayer*>(sender)->removeFromParent();
        });
    player->play();
    step(3);
    step(1);
    EXPECT_EQ(events, (Events{"other", "COMPLETED"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
