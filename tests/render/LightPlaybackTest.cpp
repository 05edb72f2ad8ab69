// The virtual board's lights: commands at once, scripts frame by frame in steps of 10 ms, and a new command
// replacing a script that still plays.
#include "render/LightPlayback.h"

#include "host/Host.h"
#include "host/JniHelper.h"

#include <gtest/gtest.h>

using host::Host;
using host::JniHelper;
using render::LightPlayback;

namespace
{
constexpr int kCommandOrder[20] = {1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5, 20};

// The board's ten cell bytes of a set of lights: one colour for every light that is on.
void cells(std::vector<unsigned char>& out, const std::vector<int>& litNumbers, int r, int g, int b)
{
    for (int k = 0; k < 10; ++k)
    {
        unsigned char byte = 0;
        for (int half = 0; half < 2; ++half)
        {
            int number = kCommandOrder[2 * k + half];
            bool lit = std::find(litNumbers.begin(), litNumbers.end(), number) != litNumbers.end();
            unsigned char nibble = lit ? static_cast<unsigned char>(8 | r << 2 | g << 1 | b) : 0;
            byte |= static_cast<unsigned char>(nibble << (4 * half));
        }
        out.push_back(byte);
    }
}

void checksum(std::vector<unsigned char>& bytes)
{
    unsigned char x = 0;
    for (unsigned char b : bytes)
        x ^= b;
    bytes.push_back(x);
}

std::vector<unsigned char> lightCommand(const std::vector<int>& lit, int r, int g, int b)
{
    std::vector<unsigned char> bytes{0x24, 0x21, 0x06, 0x01};
    cells(bytes, lit, r, g, b);
    checksum(bytes);
    return bytes;
}

struct Frame
{
    std::vector<int> lit;
    int duration;
};

std::vector<unsigned char> lightScript(const std::vector<Frame>& frames)
{
    std::vector<unsigned char> bytes{0x24, 0x21, 0x06, 0x03, static_cast<unsigned char>(frames.size() * 11 + 6)};
    for (const Frame& f : frames)
    {
        cells(bytes, f.lit, 1, 1, 1);
        bytes.push_back(static_cast<unsigned char>(f.duration));
    }
    checksum(bytes);
    return bytes;
}

void send(const std::vector<unsigned char>& command)
{
    host::jbyteArray array = JniHelper::newByteArray(command.data(), static_cast<int>(command.size()));
    host::JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, host::kActivityClass, "sendCommand", "([B)V"));
    JniHelper::callStaticVoidMethod(info, {array});
    JniHelper::deleteLocalRef(info.classID);
    JniHelper::deleteLocalRef(array);
}

std::vector<int> litNumbers(const LightPlayback& p)
{
    std::vector<int> out;
    for (int n = 1; n <= 20; ++n)
    {
        if (p.lights()[static_cast<size_t>(n - 1)].on)
            out.push_back(n);
    }
    return out;
}

class LightPlaybackTest : public testing::Test
{
protected:
    void SetUp() override { Host::instance().reset(); }
    void TearDown() override { Host::instance().reset(); }
};
} // namespace

TEST_F(LightPlaybackTest, StartsFromWhatTheBoardShowsAndTakesACommandAtOnce)
{
    send(lightCommand({20}, 1, 0, 0));
    LightPlayback playback(Host::instance());
    EXPECT_EQ(litNumbers(playback), std::vector<int>{20});
    EXPECT_EQ(playback.lights()[19].r, 1);
    send(lightCommand({1, 2, 3}, 0, 0, 1));
    playback.update(0);
    EXPECT_EQ(litNumbers(playback), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(playback.lights()[0].b, 1);
    EXPECT_FALSE(playback.isPlaying());
    // What the board ignores changes nothing.
    send({0x01, 0x02, 0x03});
    playback.update(0.1);
    EXPECT_EQ(litNumbers(playback), (std::vector<int>{1, 2, 3}));
}

TEST_F(LightPlaybackTest, ScriptPlaysFrameByFrameAndStopsOnItsLastFrame)
{
    LightPlayback playback(Host::instance());
    send(lightScript({{{1}, 3}, {{18}, 8}, {{4}, 100}}));
    playback.update(0);
    EXPECT_TRUE(playback.isPlaying());
    EXPECT_EQ(litNumbers(playback), std::vector<int>{1});
    playback.update(0.025); // 25 ms of the first frame's 30
    EXPECT_EQ(litNumbers(playback), std::vector<int>{1});
    playback.update(0.010);
    EXPECT_EQ(litNumbers(playback), std::vector<int>{18});
    playback.update(0.080); // the second frame's 80 ms are over
    EXPECT_EQ(litNumbers(playback), std::vector<int>{4});
    playback.update(1.0);
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(litNumbers(playback), std::vector<int>{4});
    // A long step plays through every frame at once and still ends on the last.
    send(lightScript({{{6}, 2}, {{10}, 2}, {{15}, 2}}));
    playback.update(0);
    playback.update(0.5);
    EXPECT_EQ(litNumbers(playback), std::vector<int>{15});
}

TEST_F(LightPlaybackTest, ANewCommandOrScriptReplacesAScriptStillPlaying)
{
    LightPlayback playback(Host::instance());
    send(lightScript({{{1}, 100}, {{18}, 100}}));
    playback.update(0.5);
    send(lightCommand({7}, 0, 1, 0));
    playback.update(0);
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(litNumbers(playback), std::vector<int>{7});
    playback.update(2.0);
    EXPECT_EQ(litNumbers(playback), std::vector<int>{7});

    send(lightScript({{{1}, 100}, {{18}, 100}}));
    playback.update(0.5);
    send(lightScript({{{20}, 100}, {{5}, 100}}));
    playback.update(0.2);
    EXPECT_EQ(litNumbers(playback), std::vector<int>{20}); // the new script from its start
    // Two in one frame: the newer one wins.
    send(lightCommand({3}, 1, 1, 1));
    send(lightCommand({9}, 1, 1, 1));
    playback.update(0);
    EXPECT_EQ(litNumbers(playback), std::vector<int>{9});
}

TEST_F(LightPlaybackTest, FollowsTheBoardWhenTheRecordDropsOrClearsOldCommands)
{
    LightPlayback playback(Host::instance());
    // More commands in one frame than the record keeps: the newest still wins.
    for (std::size_t i = 0; i < Host::kKeptBoardCommands + 5; ++i)
        send(lightCommand({static_cast<int>(i % 20) + 1}, 1, 0, 0));
    playback.update(0);
    EXPECT_EQ(litNumbers(playback), std::vector<int>{static_cast<int>((Host::kKeptBoardCommands + 4) % 20) + 1});
    // A cleared record followed by as many new commands as before is not mistaken for nothing new.
    Host::instance().clearBoardCommands();
    send(lightCommand({11}, 1, 0, 0));
    playback.update(0);
    EXPECT_EQ(litNumbers(playback), std::vector<int>{11});
    // After a host reset the count starts again.
    Host::instance().reset();
    send(lightCommand({12}, 1, 0, 0));
    playback.update(0);
    EXPECT_EQ(litNumbers(playback), std::vector<int>{12});
}
