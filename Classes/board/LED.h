// One segment light of the board: on or off, and a colour of red, green and blue parts (0 or 1 each).
#pragma once

class LED
{
public:
    void setLedRGB(int r, int g, int b);
    void setEnable(bool on) { enable = on; }
    bool isEnable() const { return enable; }
    int getR() const { return R; }
    int getG() const { return G; }
    int getB() const { return B; }

private:
    // A light that is off keeps its colour for when it is switched on again.
    bool enable = false;
    int R = 0;
    int G = 0;
    int B = 0;
};
