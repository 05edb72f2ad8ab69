// The wanted state of the board's twenty segment lights, and the light command and light script that
// set them.
#pragma once

#include "board/LED.h"

#include <array>
#include <vector>

// A colour as the board shows it: each part 0 or 1.
struct LEDColor
{
    int r;
    int g;
    int b;
};

class LEDDelegate
{
public:
    static LEDDelegate* getInstance();

    // The system's colours: white for menus, results and connection, one colour per throwing slot.
    static constexpr LEDColor kWhite{1, 1, 1};
    static constexpr LEDColor kPlayerColors[4] = {{1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 0}};
    // The colour of throwing slot 0 to 3; white for any other slot.
    static LEDColor getPlayerColor(int slot);

    LEDDelegate(const LEDDelegate&) = delete;
    LEDDelegate& operator=(const LEDDelegate&) = delete;

    void initLED();
    void setAllLEDEnable(bool enable);
    void setAllLEDColor(int r, int g, int b);
    // Indices are board number - 1; an index outside 0 to 19 changes nothing.
    void setOneLEDEnable(int index, int enable);
    // Only that light on, every other off; 20 or a negative index switches all off, above 20 is ignored.
    void setOneLEDEnable(int index);
    void setOneLEDColor(int index, int r, int g, int b);

    void clearScriptList();
    void saveNowLedStatusWithScript(int duration);

    // New buffers (new[]) for the caller to hand to a send operation, which releases them: the 15-byte
    // light command of the current lights, and the light script of the saved frames (its length from
    // getScriptCommandlen). Null only when memory runs out.
    unsigned char* getLedCommand();
    unsigned char* getScriptCommand();
    int getScriptCommandlen() const { return mScriptCommandLen; }

    // Two frames of 8: the number's light off, then on again.
    void setOneLEDLightScript(int number);
    // Ten frames of 2: the pairs of the light order lit in turn.
    void setBullLightScript();
    // The sweep round the board: the script emptied, then ten frames of `duration`, each lighting one pair
    // of the light order ((1, 18), (4, 13), ... (5, 20)) in the colours already set, every other light off.
    void setPairSweepScript(int duration);

private:
    LEDDelegate();

    static constexpr int kLightCount = 20;
    using Lights = std::array<LED, kLightCount>;

    // Writes the ten cell bytes of `lights` to `out`.
    void writeCells(const Lights& lights, unsigned char* out) const;

    const char* tag = "LEDDelegate";
    Lights mLeds;
    std::vector<Lights> mScriptList;
    std::vector<int> mTimeList;
    // The numbers clockwise round the board from 1: the order of the lights in a command.
    const std::array<int, kLightCount> mLedOrder = {1,  18, 4,  13, 6,  10, 15, 2,  17, 3,
                                                    19, 7,  16, 8,  11, 14, 9,  12, 5,  20};
    int mScriptCommandLen = 0;
};
