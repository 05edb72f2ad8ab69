// One segment light.
#include "board/LED.h"

void LED::setLedRGB(int r, int g, int b)
{
    R = r;
    G = g;
    B = b;
}
