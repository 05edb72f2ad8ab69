// The marks of one Cricket player on the seven targets, with the place in which the player closed each.
#pragma once

#include <array>
#include <cstddef>

// Targets in their fixed order 20, 19, 18, 17, 16, 15, bull (25). A plain value, copied freely.
class OpenArea
{
public:
    // The seven target numbers in board order; the accessors take one of these.
    static constexpr std::array<int, 7> kTargets{20, 19, 18, 17, 16, 15, 25};

    // Slot of a target number in the arrays; the bull for anything that is not 15 to 20, so that a
    // stray number can never index outside them.
    static int slotOf(int number);

    int& getAreaCount(int number);
    void setAreaCount(int number, int count);
    // 1 for the first player to close the target, 2 for the second, ...; -1 while unset.
    int& getIndex(int number);

    std::array<int, 7> areaCount{0, 0, 0, 0, 0, 0, 0};
    std::array<int, 7> areaIndex{-1, -1, -1, -1, -1, -1, -1};
};
