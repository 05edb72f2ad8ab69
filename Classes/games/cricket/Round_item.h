// The marks of one Cricket turn, dart by dart.
#pragma once

// -1 for a dart not thrown, 0 for a dart that marked nothing, else the marks (1 to 3) it scored.
class Round_item
{
public:
    int first_count = -1;
    int second_count = -1;
    int third_count = -1;
};

// The marks a turn scored: its darts' marks, a dart not thrown adding nothing.
inline int marksOf(const Round_item& turn)
{
    auto marks = [](int count) { return count > 0 ? count : 0; };
    return marks(turn.first_count) + marks(turn.second_count) + marks(turn.third_count);
}
