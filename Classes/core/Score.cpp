// A turn: no dart thrown yet, and its darts by index.
#include "core/Score.h"

#include <cstddef>

// Keeps a turn's darts in plain fields and reaches them by dart number. A new turn holds -99 and 0
// for each dart, the same pair that a read with a bad index returns.
Score::Score() : first_area(-99), first_score(0), second_area(-99), second_score(0), third_area(-99), third_score(0) {}

std::array<std::pair<int, int>, 3> Score::darts() const
{
    return {{{first_area, first_score}, {second_area, second_score}, {third_area, third_score}}};
}

std::pair<int, int> Score::dart(int n) const
{
    if (n < 1 || n > 3)
        return {-99, 0};
    // Dart 1 is index 0; the range test must come first, since n = 0 would wrap to a huge index.
    return darts()[static_cast<std::size_t>(n - 1)];
}

void Score::setDart(int n, int area, int number)
{
    switch (n)
    {
    case 1:
        first_area = area;
        first_score = number;
        break;
    case 2:
        second_area = area;
        second_score = number;
        break;
    case 3:
        third_area = area;
        third_score = number;
        break;
    default:
        break;
    }
}
