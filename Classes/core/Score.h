// The three darts of one turn, each an (area, board number) pair.
#pragma once

#include <array>
#include <utility>

// Area codes: -99 not thrown, -1 voided by a bust, 0 miss (or a dart that did not count), 1 single,
// 2 double, 3 triple, 4 inner bull, 5 outer bull. Numbers are 1 to 20, or 50 for either bull.
class Score
{
public:
    Score();

    // The three darts as (area, number), in dart order.
    std::array<std::pair<int, int>, 3> darts() const;
    // Dart 1 to 3; (-99, 0), not thrown, for any other index.
    std::pair<int, int> dart(int n) const;
    // Stores dart 1 to 3; any other index changes nothing.
    void setDart(int n, int area, int number);

    int first_area;
    int first_score;
    int second_area;
    int second_score;
    int third_area;
    int third_score;
};
