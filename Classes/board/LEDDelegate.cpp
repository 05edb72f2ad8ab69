// The board light state and the builders of the light command and the light script.
#include "board/LEDDelegate.h"

#include "engine/Log.h"

#include <new>
#include <string>

namespace
{

// Writes two digits for each byte, high half first, so 0x2F becomes "2f". Used for the log lines
// of the builders.
std::string lowerHex(const unsigned char* data, int length)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string out(static_cast<std::size_t>(length) * 2, '0');
    for (int i = 0; i < length; ++i)
    {
        out[static_cast<std::size_t>(i) * 2] = kDigits[data[i] >> 4];
        out[static_cast<std::size_t>(i) * 2 + 1] = kDigits[data[i] & 0x0F];
    }
    return out;
}

unsigned char xorOf(const unsigned char* data, int length)
{
    unsigned char value = 0;
    for (int i = 0; i < length; ++i)
    {
        value ^= data[i];
    }
    return value;
}

} // namespace

LEDDelegate* LEDDelegate::getInstance()
{
    static LEDDelegate* instance = nullptr;
    if (instance == nullptr)
    {
        engine::log("<LEDDelegate> new LEDDelegate");
        instance = new LEDDelegate();
        // Runs once, before anyone gets the object, so the first command built without other
        // changes shows all lights on and white.
        instance->initLED();
    }
    return instance;
}

LEDDelegate::LEDDelegate() = default;

LEDColor LEDDelegate::getPlayerColor(int slot)
{
    // Slots 0 to 3 have a colour of their own; others, negative ones included, get white.
    return slot >= 0 && slot < 4 ? kPlayerColors[slot] : kWhite;
}

void LEDDelegate::initLED()
{
    engine::log("<%s> initLED", tag);
    for (LED& led : mLeds)
    {
        led.setEnable(true);
        led.setLedRGB(1, 1, 1);
    }
}

void LEDDelegate::setAllLEDEnable(bool enable)
{
    engine::log("<%s> setAllLEDEnable enable:%d", tag, enable ? 1 : 0);
    for (LED& led : mLeds)
    {
        led.setEnable(enable);
    }
}

void LEDDelegate::setAllLEDColor(int r, int g, int b)
{
    engine::log("<%s> setAllLEDColor R:%d G:%d B:%d", tag, r, g, b);
    for (LED& led : mLeds)
    {
        led.setLedRGB(r, g, b);
    }
}

void LEDDelegate::setOneLEDEnable(int index, int enable)
{
    if (index < 0 || index >= kLightCount)
    {
        return;
    }
    engine::log("<%s> setOneLEDEnable led:%d enable:%d", tag, index, enable);
    mLeds[static_cast<std::size_t>(index)].setEnable(enable != 0);
}

// Unlike the overload with two arguments, this one rewrites the whole board: the light at the
// index goes on and the others go off, with their colours kept.
void LEDDelegate::setOneLEDEnable(int index)
{
    if (index > kLightCount)
    {
        return;
    }
    engine::log("<%s> setOneLEDEnable led:%d", tag, index);
    for (int i = 0; i < kLightCount; ++i)
    {
        mLeds[static_cast<std::size_t>(i)].setEnable(i == index);
    }
}

void LEDDelegate::setOneLEDColor(int index, int r, int g, int b)
{
    if (index < 0 || index >= kLightCount)
    {
        return;
    }
    engine::log("<%s> setOneLEDColor led:%d R:%d G:%d B:%d", tag, index, r, g, b);
    mLeds[static_cast<std::size_t>(index)].setLedRGB(r, g, b);
}

// Both lists are emptied together because entry i of one belongs to entry i of the other. The
// length stays 0 until getScriptCommand builds a new script.
void LEDDelegate::clearScriptList()
{
    mScriptList.clear();
    mTimeList.clear();
    mScriptCommandLen = 0;
}

void LEDDelegate::saveNowLedStatusWithScript(int duration)
{
    engine::log("<%s> saveNowLedStatusWithScript", tag);
    engine::log("<%s> setTime:%d", tag, duration);
    mTimeList.push_back(duration);
    // Stores a copy of the lights, so later changes to mLeds do not touch frames already saved.
    mScriptList.push_back(mLeds);
}

// Packs the lights into ten bytes, four bits each, in the order of mLedOrder; `out` must have room
// for all ten.
void LEDDelegate::writeCells(const Lights& lights, unsigned char* out) const
{
    // The cells are OR-ed in below and a light that is off writes nothing, so the bytes must start
    // at zero.
    for (int i = 0; i < 10; ++i)
    {
        out[i] = 0;
    }
    int position = 0;
    for (int number : mLedOrder)
    {
        // mLedOrder holds light numbers counted from 1, while the array counts from 0.
        const LED& led = lights[static_cast<std::size_t>(number - 1)];
        if (led.isEnable())
        {
            // Any non-zero part counts as switched on, so that a stray value cannot spill into the
            // neighbouring light's bits.
            const int nibble =
                (led.getB() != 0 ? 0x01 : 0) | (led.getG() != 0 ? 0x02 : 0) | (led.getR() != 0 ? 0x04 : 0) | 0x08;
            // The first light of a byte takes the low half, the second the high half. Red is 0x0C
            // and white 0x0F, so a red light followed by a white one gives 0xFC.
            out[position / 8] = static_cast<unsigned char>(out[position / 8] | (nibble << (position % 8)));
        }
        position += 4;
    }
}

unsigned char* LEDDelegate::getLedCommand()
{
    engine::log("<%s> getLedCommand", tag);
    constexpr int kLength = 15;
    unsigned char* command = new (std::nothrow) unsigned char[kLength];
    if (command == nullptr)
    {
        return nullptr;
    }
    command[0] = 0x24;
    command[1] = 0x21;
    command[2] = 0x06;
    command[3] = 0x01;
    writeCells(mLeds, command + 4);
    // XOR of the 14 bytes before it. With all lights off only the header counts: 0x24, 0x21, 0x06
    // and 0x01 give 0x02.
    command[14] = xorOf(command, 14);
    engine::log("<%s> LED COMMAND:%s", tag, lowerHex(command, kLength).c_str());
    return command;
}

unsigned char* LEDDelegate::getScriptCommand()
{
    const int frames = static_cast<int>(mScriptList.size());
    // Five leading bytes, 11 for each frame and one check byte: two frames make 28 bytes, ten make
    // 116.
    const int length = frames * 11 + 6;
    unsigned char* script = new (std::nothrow) unsigned char[static_cast<std::size_t>(length)];
    if (script == nullptr)
    {
        // Keeps the reported length in step with the null result, so an earlier script's length is
        // not sent with it.
        mScriptCommandLen = 0;
        return nullptr;
    }
    mScriptCommandLen = length;
    script[0] = 0x24;
    script[1] = 0x21;
    script[2] = 0x06;
    script[3] = 0x03;
    // Carries the low byte of the total length, which is exact for up to 22 frames (248 bytes).
    script[4] = static_cast<unsigned char>(length & 0xFF);
    unsigned char* frame = script + 5;
    for (int i = 0; i < frames; ++i)
    {
        writeCells(mScriptList[static_cast<std::size_t>(i)], frame);
        // Each frame is its ten cell bytes followed by its duration, of which the low eight bits
        // are sent.
        frame[10] = static_cast<unsigned char>(mTimeList[static_cast<std::size_t>(i)] & 0xFF);
        frame += 11;
    }
    script[length - 1] = xorOf(script, length - 1);
    engine::log("<%s> LED Script Command:%s", tag, lowerHex(script, length).c_str());
    return script;
}

// Builds a blink of two frames, off and then on, for a light numbered from 1. The other lights
// appear in both frames as they stand, so their state and the colours have to be set beforehand.
void LEDDelegate::setOneLEDLightScript(int number)
{
    const int index = number - 1;
    clearScriptList();
    setOneLEDEnable(index, 0);
    saveNowLedStatusWithScript(8);
    setOneLEDEnable(index, 1);
    saveNowLedStatusWithScript(8);
}

void LEDDelegate::setBullLightScript()
{
    setPairSweepScript(2);
}

// Saves one frame for each two neighbours in mLedOrder, with only those two lit in their stored
// colours. Any earlier script is discarded, and the last pair is left as the only lights on.
void LEDDelegate::setPairSweepScript(int duration)
{
    clearScriptList();
    for (int pair = 0; pair < kLightCount; pair += 2)
    {
        setAllLEDEnable(false);
        // The entries at pair and pair + 1 are taken together, so the first frame uses entries 0
        // and 1 and the next 2 and 3; this relies on an even number of lights.
        setOneLEDEnable(mLedOrder[static_cast<std::size_t>(pair)] - 1, 1);
        setOneLEDEnable(mLedOrder[static_cast<std::size_t>(pair) + 1] - 1, 1);
        saveNowLedStatusWithScript(duration);
    }
}
