// One dart of a checkout route: an area (1 single, 2 double, 3 triple, 4 inner bull, 5 outer bull) and
// the board number.
#pragma once

class Hint
{
public:
    Hint(int dartArea, int boardNumber);

    int area;
    int value;
};
