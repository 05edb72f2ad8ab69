// The board light state: light command and light script bytes, the blink and bull sweep, index bounds,
// the log lines, and the host reading back what was built.
#include "board/CCBluetooth.h"
#include "board/HostNatives.h"
#include "board/LEDDelegate.h"
#include "host/Host.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using host::Host;

// The bytes of a built command, with the buffer released as a send would.
std::vector<unsigned char> take(unsigned char* buffer, int length)
{
    // Takes ownership before the copy is made, so the array is freed on return even if building
    // the vector throws.
    std::unique_ptr<unsigned char[]> owned(buffer);
    return std::vector<unsigned char>(buffer, buffer + length);
}

// A light command is 15 bytes long: four leading bytes, ten cell bytes from index 4 and the check
// byte at index 14.
std::vector<unsigned char> ledCommand()
{
    return take(LEDDelegate::getInstance()->getLedCommand(), 15);
}

// The script is built in a statement of its own before its length is read. Inside one argument
// list C++ leaves the order open, and the length could then be read before the build.
std::vector<unsigned char> scriptCommand()
{
    LEDDelegate* led = LEDDelegate::getInstance();
    unsigned char* script = led->getScriptCommand();
    return take(script, led->getScriptCommandlen());
}

// Cuts out the ten cell bytes that carry the twenty lights, two to a byte. They start at 4 in a
// light command and at 5 in the first frame of a script. At least ten bytes must follow the
// offset.
std::vector<unsigned char> cells(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    return std::vector<unsigned char>(bytes.begin() + static_cast<long>(offset),
                                      bytes.begin() + static_cast<long>(offset) + 10);
}

// All tests work on the one shared LEDDelegate, so each starts by resetting the lights and
// dropping the script frames an earlier test left.
class LedTest : public testing::Test
{
protected:
    void SetUp() override
    {
        led_->initLED();
        led_->clearScriptList();
    }

    LEDDelegate* led_ = LEDDelegate::getInstance();
};

// The last byte is the XOR of those before it: 24 ^ 21 = 05, ^ 06 = 03, ^ 01 = 02, and the ten ff
// bytes cancel in pairs, which leaves 02.
TEST_F(LedTest, AllWhiteAndOnIsTheKnownCommandAndItsLogLine)
{
    darts_test::LogCapture log;
    EXPECT_EQ(Host::hex(ledCommand()), "24 21 06 01 ff ff ff ff ff ff ff ff ff ff 02");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"<LEDDelegate> getLedCommand", "<LEDDelegate> LED COMMAND:242106"
                                                                                    "01ffffffffffffffffffff02"}));
}

// Tries each of the twenty numbers in five colours and compares all ten cell bytes, so a light in
// the wrong place and a stray bit in a neighbour both fail.
TEST_F(LedTest, EachNumberAloneInEachColourSetsOneNibbleOfItsCellByte)
{
    // Cell byte (1-based) and half of every number, as the board's light order places them.
    struct Place
    {
        int number;
        int cellByte;
        bool high;
    };
    // Two numbers share a cell byte. The first holds 1 in its low half and 18 in its high half,
    // the last holds 5 and 20.
    const Place places[] = {{1, 1, false},  {18, 1, true},  {4, 2, false},  {13, 2, true},  {6, 3, false},
                            {10, 3, true},  {15, 4, false}, {2, 4, true},   {17, 5, false}, {3, 5, true},
                            {19, 6, false}, {7, 6, true},   {16, 7, false}, {8, 7, true},   {11, 8, false},
                            {14, 8, true},  {9, 9, false},  {12, 9, true},  {5, 10, false}, {20, 10, true}};
    struct Colour
    {
        LEDColor rgb;
        unsigned char nibble;
    };
    // In each half byte 8 marks a light that is on, 4 is red, 2 is green and 1 is blue. Red alone
    // is 8 + 4 = 0xC, and white is all four bits, 0xF.
    const Colour colours[] = {{{1, 1, 1}, 0xF}, {{1, 0, 0}, 0xC}, {{0, 0, 1}, 0x9}, {{1, 0, 1}, 0xD}, {{0, 1, 0}, 0xA}};
    for (const Place& place : places)
    {
        for (const Colour& colour : colours)
        {
            // Resets the colours left by the previous round. The one-argument enable below then
            // leaves this single light on, which is why the other cells are expected to be zero.
            led_->setAllLEDColor(1, 1, 1);
            led_->setOneLEDEnable(place.number - 1);
            led_->setOneLEDColor(place.number - 1, colour.rgb.r, colour.rgb.g, colour.rgb.b);
            std::vector<unsigned char> command = ledCommand();
            std::vector<unsigned char> expected(10, 0);
            // Number 20 in red, for example, expects 0xC << 4 = 0xC0 in the tenth cell byte.
            expected[static_cast<std::size_t>(place.cellByte - 1)] =
                place.high ? static_cast<unsigned char>(colour.nibble << 4) : colour.nibble;
            EXPECT_EQ(cells(command, 4), expected) << "number " << place.number << " nibble " << int(colour.nibble);
            unsigned char check = 0;
            for (int i = 0; i < 14; ++i)
            {
                check ^= command[static_cast<std::size_t>(i)];
            }
            EXPECT_EQ(command[14], check);
        }
    }
    // Number 20 green alone: cell byte 10 is 0xA0.
    led_->setOneLEDEnable(19);
    led_->setOneLEDColor(19, 0, 1, 0);
    EXPECT_EQ(ledCommand()[13], 0xA0);
}

// Switching off hides a colour without losing it. Red with blue is 8 + 4 + 1 = 0xD, so two such
// lights give 0xDD once they are on again.
TEST_F(LedTest, LightsThatAreOffAreSentAsZeroWhateverTheirColour)
{
    led_->setAllLEDColor(1, 0, 1);
    led_->setAllLEDEnable(false);
    EXPECT_EQ(cells(ledCommand(), 4), std::vector<unsigned char>(10, 0));
    led_->setAllLEDEnable(true); // colours were kept
    EXPECT_EQ(cells(ledCommand(), 4), std::vector<unsigned char>(10, 0xDD));
}

// An index outside 0 to 19 does nothing in the two-argument enable and in the colour setter. The
// one-argument enable differs: 21 is ignored, but 20 and negative values switch all the lights
// off.
TEST_F(LedTest, IndexBoundsChangeNothingOutsideTheTwentyLights)
{
    darts_test::LogCapture log;
    const std::vector<unsigned char> before = ledCommand();
    // Building the command above wrote log lines of its own, which must go before the log can show
    // that the ignored calls write nothing.
    log.clear();
    led_->setOneLEDEnable(20, 0);
    led_->setOneLEDEnable(-1, 0);
    led_->setOneLEDColor(-1, 1, 0, 0);
    led_->setOneLEDColor(20, 1, 0, 0);
    led_->setOneLEDEnable(21);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(ledCommand(), before);

    led_->setOneLEDEnable(19, 0); // index 19 is number 20: high half of cell byte 10
    // The high half, number 20, is now off, while the low half still holds number 5 in white:
    // 0x0F.
    EXPECT_EQ(ledCommand()[13], 0x0F);

    for (int allOff : {20, -1, -7})
    {
        // Back to all lights on each time, otherwise the second value would pass on the darkness
        // left by the first.
        led_->initLED();
        led_->setOneLEDEnable(allOff);
        EXPECT_EQ(cells(ledCommand(), 4), std::vector<unsigned char>(10, 0)) << allOff;
    }
}

TEST_F(LedTest, ColourPartsOtherThanZeroOrOneDoNotSpillIntoTheNeighbour)
{
    // Guards the cell packing: a part of 2 or 255 would otherwise set bits of the next light.
    led_->setOneLEDEnable(0);
    // Any part other than zero counts as 1, so 255, 0, 2 is packed as red with blue, 0xD. The high
    // half stays 0 because number 18 is off.
    led_->setOneLEDColor(0, 255, 0, 2);
    EXPECT_EQ(cells(ledCommand(), 4)[0], 0x0D);
}

// Six calls give seven lines, since saving the status logs its time separately. The one-argument
// enable leaves out the "enable:" part, which tells the two forms apart in a log.
TEST_F(LedTest, SettersLogTheirLines)
{
    darts_test::LogCapture log;
    led_->setAllLEDEnable(true);
    led_->setAllLEDColor(1, 0, 0);
    led_->setOneLEDEnable(3, 1);
    led_->setOneLEDEnable(4);
    led_->setOneLEDColor(5, 0, 1, 0);
    led_->saveNowLedStatusWithScript(100);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "<LEDDelegate> setAllLEDEnable enable:1", "<LEDDelegate> setAllLEDColor R:1 G:0 B:0",
                               "<LEDDelegate> setOneLEDEnable led:3 enable:1", "<LEDDelegate> setOneLEDEnable led:4",
                               "<LEDDelegate> setOneLEDColor led:5 R:0 G:1 B:0",
                               "<LEDDelegate> saveNowLedStatusWithScript", "<LEDDelegate> setTime:100"}));
}

// With no frames the fifth byte gives the total length, 06, and the check byte comes out as 06
// too: 24 ^ 21 ^ 06 ^ 03 ^ 06. Ten frames make 5 + 10 * 11 + 1 = 116 bytes.
TEST_F(LedTest, AnEmptyScriptIsSixBytesAndClearingForgetsTheLength)
{
    darts_test::LogCapture log;
    EXPECT_EQ(Host::hex(scriptCommand()), "24 21 06 03 06 06");
    EXPECT_TRUE(log.contains("<LEDDelegate> LED Script Command:242106030606"));
    led_->setBullLightScript();
    scriptCommand();
    EXPECT_EQ(led_->getScriptCommandlen(), 116);
    led_->clearScriptList();
    EXPECT_EQ(led_->getScriptCommandlen(), 0);
}

// A frame is ten cell bytes and one duration byte, so frame 3 starts at 5 + 3 * 11 = 38 and has
// its duration at 48. The length byte 0x74 is 116, the size of the whole script.
TEST_F(LedTest, TheBullSweepLightsOnePairAFrame)
{
    led_->setAllLEDColor(1, 0, 0);
    led_->setBullLightScript();
    const std::vector<unsigned char> script = scriptCommand();
    ASSERT_EQ(script.size(), 116u);
    EXPECT_EQ(script[4], 0x74);
    for (std::size_t frame = 0; frame < 10; ++frame)
    {
        std::vector<unsigned char> expected(10, 0);
        expected[frame] = 0xCC; // the pair of this frame, both red
        EXPECT_EQ(cells(script, 5 + frame * 11), expected) << "frame " << frame;
        EXPECT_EQ(script[5 + frame * 11 + 10], 2);
    }
    unsigned char check = 0;
    for (std::size_t i = 0; i + 1 < script.size(); ++i)
    {
        check ^= script[i];
    }
    EXPECT_EQ(script.back(), check);
    // Afterwards only 5 and 20 are on; the frames stay, so the same script can be built again.
    std::vector<unsigned char> afterwards(10, 0);
    afterwards[9] = 0xCC;
    EXPECT_EQ(cells(ledCommand(), 4), afterwards);
    // Building reads the frames without using them up, so a second build must give identical
    // bytes.
    EXPECT_EQ(scriptCommand(), script);
}

// Two frames make 5 + 2 * 11 + 1 = 28 bytes. The first frame's duration is at 15, and the second
// frame runs from 16 with its duration at 26.
TEST_F(LedTest, TheBlinkSwitchesTheNumberOffThenOn)
{
    led_->setOneLEDLightScript(20);
    const std::vector<unsigned char> script = scriptCommand();
    ASSERT_EQ(script.size(), 28u);
    EXPECT_EQ(script[4], 28);
    std::vector<unsigned char> off(10, 0xFF);
    off[9] = 0x0F;
    EXPECT_EQ(cells(script, 5), off);
    EXPECT_EQ(script[15], 8);
    EXPECT_EQ(cells(script, 16), std::vector<unsigned char>(10, 0xFF));
    EXPECT_EQ(script[26], 8);

    // A number off the board still gives two frames and leaves the lights alone.
    for (int number : {0, 21})
    {
        // The script is not cleared between the calls, yet the size stays at 28: a new blink
        // replaces the frames of the one before.
        led_->setOneLEDLightScript(number);
        const std::vector<unsigned char> same = scriptCommand();
        ASSERT_EQ(same.size(), 28u);
        EXPECT_EQ(cells(same, 5), std::vector<unsigned char>(10, 0xFF));
        EXPECT_EQ(cells(same, 16), std::vector<unsigned char>(10, 0xFF));
    }
}

// Sends built commands through the bluetooth layer and compares what the host decodes with the
// lights that were set, so the builder and the reader have to agree on the format.
TEST_F(LedTest, TheHostReadsBackTheLightsThatWereBuilt)
{
    Host::instance().reset();
    board::registerHostNatives();
    // A mixed state: every colour of the players, some lights off.
    host::BoardLights wanted{};
    // Slots 0 to 4 repeat over the lights, with slot 4 giving white, and each third light starting
    // at index 0 is off.
    for (int i = 0; i < 20; ++i)
    {
        LEDColor colour = LEDDelegate::getPlayerColor(i % 5);
        led_->setOneLEDColor(i, colour.r, colour.g, colour.b);
        led_->setOneLEDEnable(i, i % 3 != 0);
        auto& light = wanted[static_cast<std::size_t>(i)];
        light.on = i % 3 != 0;
        // A light that is off keeps the zero colour here, because the command sends it as zero and
        // its colour cannot be read back.
        if (light.on)
        {
            light = host::BoardLight{true, colour.r, colour.g, colour.b};
        }
    }
    bluetooth_plugin::CCBluetooth::sendCommand(led_->getLedCommand(), 15);
    EXPECT_EQ(Host::instance().lights(), wanted);

    // Number 7 is index 6. It was switched off above, as 6 % 3 is 0, yet the blink's second frame
    // shows it on, in the blue of slot 6 % 5 = 1.
    led_->setOneLEDLightScript(7);
    unsigned char* script = led_->getScriptCommand();
    bluetooth_plugin::CCBluetooth::sendCommand(script, led_->getScriptCommandlen());
    const auto& frames = Host::instance().lastScript();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FALSE(frames[0].lights[6].on);
    EXPECT_EQ(frames[1].lights[6].describe(), "blue"); // on again after the blink, in its own colour
    EXPECT_EQ(frames[0].duration, 8);
    EXPECT_EQ(Host::instance().boardCommands().back().kind, host::BoardCommand::Kind::LightScript);
    Host::instance().reset();
}

// For the four player slots one telling part of the colour is checked. Slots just outside the
// range, -1 and 4, must have all three parts set, which sums to 3.
TEST(LedColours, PlayerSlotsHaveTheirColoursAndAnyOtherSlotIsWhite)
{
    EXPECT_EQ(LEDDelegate::getPlayerColor(0).r, 1);
    EXPECT_EQ(LEDDelegate::getPlayerColor(1).b, 1);
    EXPECT_EQ(LEDDelegate::getPlayerColor(2).g, 0);
    EXPECT_EQ(LEDDelegate::getPlayerColor(3).g, 1);
    for (int slot : {-1, 4})
    {
        LEDColor white = LEDDelegate::getPlayerColor(slot);
        EXPECT_EQ(white.r + white.g + white.b, 3);
    }
}

} // namespace
