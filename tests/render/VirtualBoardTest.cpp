// The virtual board: which field lies where, that a click or a typed dart sends that field's exact hit
// message through the host, the change button, the connection switch, and its lit segments on screen.
#include "render/VirtualBoard.h"

#include "host/Host.h"
#include "host/JniHelper.h"
#include "render/TextStore.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

using host::Host;
using render::VirtualBoard;

namespace
{
// These are globals because the natives are plain function pointers and cannot carry the fixture
// along. SetUp empties them, or one test's messages would show up in the next.
std::vector<std::vector<unsigned char>> gReceived;
std::vector<bool> gConnections;

void onNotification(host::JNIEnv*, host::jobject, host::jbyteArray bytes)
{
    gReceived.push_back(host::JniHelper::readBytes(bytes));
}

void onConnection(host::JNIEnv*, host::jobject, host::jboolean connected)
{
    gConnections.push_back(connected != 0);
}

class VirtualBoardTest : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The reset drops registered natives, so it has to come before registerNatives below.
        Host::instance().reset();
        gReceived.clear();
        gConnections.clear();
        // The signature strings are JNI descriptors: a byte array and a boolean, both returning
        // void. Each must fit the parameters of its function, since the cast hides any mismatch
        // from the compiler.
        const host::JNINativeMethod natives[] = {
            {"notification", "([B)V", reinterpret_cast<host::NativeFunction>(&onNotification)},
            {"nativeCalledonConnectionResult", "(Z)V", reinterpret_cast<host::NativeFunction>(&onConnection)},
        };
        host::JniHelper::registerNatives(host::kActivityClass, natives, 2);
        // The panel covers x from 1000 to 1400 and y from 0 to 800; centre() and radius() repeat
        // this layout in numbers and must change with it.
        board.setArea({1000, 0, 400, 800});
    }
    void TearDown() override
    {
        Host::instance().reset();
        EngineTest::TearDown();
    }

    // The window pixel at a radius (as a part of the double ring's outer edge) and an angle (degrees
    // clockwise from the top) on the board.
    SDL_FPoint point(float part, float degrees) const
    {
        // With a radius of 184 the double ring's outer edge lies 143.5 pixels from the centre.
        float outer = radius() * 0.78f;
        float a = degrees * 3.14159265f / 180;
        // Sine goes to x and cosine is subtracted from y because angles start at the top and
        // window y grows downwards. At 90 degrees the point lies straight to the right of the
        // centre.
        return {centre().x + part * outer * std::sin(a), centre().y - part * outer * std::cos(a)};
    }
    SDL_FPoint centre() const { return {1200, 16 + radius()}; }
    // The width decides here: (400 - 32) / 2 = 184 is less than 800 * 0.32 = 256, which puts the
    // centre at (1200, 200).
    float radius() const { return std::min((400 - 32) / 2.0f, 800 * 0.32f); }

    VirtualBoard board{Host::instance()};
};
} // namespace

TEST_F(VirtualBoardTest, FieldsLieInTheBoardsOrderAndRings)
{
    // Each number's sector is 18 degrees wide and centred on its angle, so 20 reaches from 351 to
    // 9: 353 and 8 are still 20, while 10 is already 1. Going outwards, the parts 0.3, 0.61, 0.8
    // and 0.97 hit the S, T, O and D fields, and 1.05 is off the board and has no name.
    struct Case
    {
        float part;
        float degrees;
        const char* field;
    } cases[] = {
        {0.02f, 0, "DB"},   {0.07f, 200, "SB"},  {0.3f, 0, "S20"},    {0.3f, 18, "S1"},    {0.3f, 8, "S20"},
        {0.3f, 10, "S1"},   {0.3f, 90, "S6"},    {0.3f, 180, "S3"},   {0.3f, 270, "S11"},  {0.3f, 342, "S5"},
        {0.3f, 353, "S20"}, {0.61f, 0, "T20"},   {0.61f, 36, "T18"},  {0.8f, 72, "O13"},   {0.97f, 108, "D10"},
        {0.97f, 144, "D2"}, {0.61f, 216, "T7"},  {0.8f, 252, "O8"},   {0.97f, 288, "D14"}, {0.61f, 324, "T12"},
        {1.05f, 0, ""},     {0.45f, 126, "S15"}, {0.45f, 162, "S17"}, {0.45f, 198, "S19"}, {0.45f, 234, "S16"},
        {0.45f, 306, "S9"},
    };
    for (const Case& c : cases)
    {
        SDL_FPoint p = point(c.part, c.degrees);
        EXPECT_EQ(board.fieldAt(p.x, p.y), c.field) << c.part << " at " << c.degrees;
    }
}

TEST_F(VirtualBoardTest, AClickSendsTheFieldsExactHitMessage)
{
    for (auto [part, degrees, name] :
         {std::tuple{0.61f, 0.0f, "T20"}, std::tuple{0.97f, 144.0f, "D2"}, std::tuple{0.3f, 90.0f, "S6"},
          std::tuple{0.8f, 72.0f, "O13"}, std::tuple{0.07f, 200.0f, "SB"}, std::tuple{0.0f, 0.0f, "DB"}})
    {
        // Emptied on each pass, so that a size of one means this click sent exactly one message.
        gReceived.clear();
        SDL_FPoint p = point(part, degrees);
        EXPECT_TRUE(board.click(static_cast<int>(p.x), static_cast<int>(p.y)));
        ASSERT_EQ(gReceived.size(), 1u) << name;
        EXPECT_EQ(gReceived[0], *Host::dartMessage(name)) << name;
        EXPECT_EQ(board.status(), name);
    }
    // Outside the panel nothing is taken; on the panel off the board nothing is sent.
    gReceived.clear();
    EXPECT_FALSE(board.click(900, 300));
    // This point is inside the panel but about 276 pixels from the centre, beyond the radius of
    // 184. The click is taken, yet sends nothing.
    EXPECT_TRUE(board.click(1005, 5));
    EXPECT_TRUE(gReceived.empty());
}

TEST_F(VirtualBoardTest, ChangeButtonSwitchAndTypedDarts)
{
    SDL_Rect change = board.changeButton();
    board.click(change.x + change.w / 2, change.y + change.h / 2);
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0], Host::changeButtonMessage());

    // After the reset in SetUp the board is not connected, so the first click turns the connection
    // on and the second turns it off; the native hears of both.
    SDL_Rect link = board.connectSwitch();
    board.click(link.x + 2, link.y + 2);
    EXPECT_TRUE(Host::instance().isBoardConnected());
    board.click(link.x + 2, link.y + 2);
    EXPECT_FALSE(Host::instance().isBoardConnected());
    EXPECT_EQ(gConnections, (std::vector<bool>{true, false}));

    gReceived.clear();
    // Darts may be typed in either case, without separators and split over several calls. A "b"
    // alone is the single bull, while "d" followed by "b" in the next call is the double bull.
    board.typeText("t20D5s7o7b");
    board.typeText("d");
    board.typeText("b");
    // "d1" could still grow into D10 to D19, so it waits for another digit until time passes.
    board.typeText("d1");
    board.update(1.0); // the pause ends "d1"
    // Nothing typed is pending by now, so Enter adds only the change message, last in the list.
    board.enter();
    std::vector<std::vector<unsigned char>> want;
    for (const char* name : {"T20", "D5", "S7", "O7", "SB", "DB", "D1"})
        want.push_back(*Host::dartMessage(name));
    want.push_back(Host::changeButtonMessage());
    EXPECT_EQ(gReceived, want);

    // 25 is no field number, and the status line names the permitted range.
    board.typeText("t25");
    EXPECT_NE(board.status().find("1 to 20"), std::string::npos) << board.status();
}

TEST_F(VirtualBoardTest, WithoutTheSystemsNativeTheClickSaysSo)
{
    Host::instance().reset(); // no natives registered
    SDL_FPoint p = point(0.61f, 0);
    board.click(static_cast<int>(p.x), static_cast<int>(p.y));
    // The status names the native that could not be reached, so the failed click is not silent.
    EXPECT_NE(board.status().find("notification"), std::string::npos) << board.status();
}

TEST_F(VirtualBoardTest, LitSegmentsGlowInTheirColour)
{
    // 20 lit red, everything else off.
    std::vector<unsigned char> command{0x24, 0x21, 0x06, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0};
    unsigned char x = 0;
    // The last byte is the XOR of all those before it, here 0xC2, which makes the XOR over the
    // whole command zero.
    for (unsigned char b : command)
        x ^= b;
    command.push_back(x);
    host::jbyteArray array = host::JniHelper::newByteArray(command.data(), static_cast<int>(command.size()));
    host::JniMethodInfo info;
    ASSERT_TRUE(host::JniHelper::getStaticMethodInfo(info, host::kActivityClass, "sendCommand", "([B)V"));
    host::JniHelper::callStaticVoidMethod(info, {array});
    host::JniHelper::deleteLocalRef(info.classID);
    host::JniHelper::deleteLocalRef(array);
    // The hash is taken before update, which is where the board picks up the new lights. No time
    // needs to pass for that, hence the step of 0.
    uint64_t before = board.lookHash();
    board.update(0);
    EXPECT_NE(board.lookHash(), before);
    // Lights are indexed by number minus one: 19 is the 20 and 0 is the 1.
    EXPECT_TRUE(board.lights()[19].on);
    EXPECT_FALSE(board.lights()[0].on);

    // A software renderer on a surface lets the test read the pixels back without a window. The
    // width of 1400 takes in the panel's right edge.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1400, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The text store is built on the renderer, so the block ends its life before the renderer
        // is destroyed.
        render::TextStore texts(renderer);
        board.draw(renderer, texts);
        // SDL may queue drawing commands; presenting carries them out before the pixels are read.
        SDL_RenderPresent(renderer);
    }
    auto pixel = [surface](SDL_FPoint p)
    {
        uint32_t v = *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                  static_cast<int>(p.y) * surface->pitch + static_cast<int>(p.x) * 4);
        SDL_Color c;
        SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    // The lamps of the light ring: 20's red, 1's dark.
    SDL_Color lamp20 = pixel(point(0.83f / 0.78f, 0)), lamp1 = pixel(point(0.83f / 0.78f, 18));
    // point() measures in parts of the double ring's edge at 0.78, so 0.83 / 0.78 lands at 0.83 of
    // the radius, about 153 pixels out. The limits are loose and tell only lit red from dark.
    EXPECT_GT(lamp20.r, 200);
    EXPECT_LT(lamp20.g, 60);
    EXPECT_LT(lamp1.r, 80);
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
