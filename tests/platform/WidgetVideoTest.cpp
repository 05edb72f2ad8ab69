// The award video card: its events, the 3 s play on the virtual clock, pausing, stopping, and events fired
// by tests.
#include "fixtures/WidgetFixture.h"
#include "ui/VideoPlayer.h"

#include <filesystem>
#include <fstream>
#include <string>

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

// The card once showed the file's name ("video/High_Ton.mp4"). It shows the award's title: the title line
// of the file, read from its first 4 KB only (a real video may be large), printable and short; any other
// file gives a title made from its name.
TEST_F(Video, TheCardShowsTheFilesTitleLineElseATitleMadeFromItsName)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "darts-video-titles";
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    const struct
    {
        std::string file;
        std::string title;
    } cases[] = {
        {write("Low_Ton.mp4", "placeholder video\ntitle: LOW TON 2\n"), "LOW TON 2"},
        {write("First_Line.mp4", "title: FIRST\n"), "FIRST"},
        {write("Binary_Title.mp4", std::string("x\ntitle: BAD\x01 TITLE\n")), "BINARY TITLE"},
        {write("Late_Title.mp4", std::string(4096, 'x') + "\ntitle: TOO LATE\n"), "LATE TITLE"},
        {write("Long_Title.mp4", "title: " + std::string(41, 'A') + "\n"), "LONG TITLE"},
        {write("No_Title.mp4", "just bytes"), "NO TITLE"},
        {"video/Not_There.mp4", "NOT THERE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoPlayer::titleOf(c.file), c.title) << c.file;
    std::filesystem::remove_all(dir);

    // The generated award video names its award; the card shows it while playing.
    VideoPlayer* player = addPlayer();
    player->play();
    EXPECT_EQ(player->getTitle(), "TON 80");
    bool shown = false;
    for (Node* child : player->getChildren())
        shown = shown || (child->isVisible() && child->getDescriptionText() == "TON 80");
    EXPECT_TRUE(shown);
}
