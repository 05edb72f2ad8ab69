// One message of the board as a game acts on it: a dart, the change button, a board error, or nothing
// to act on. Every board receiver reads the board's data through this, then applies its own guards.
#pragma once

struct BoardEvent
{
    enum Kind
    {
        None,
        Dart,
        Change,
        Error,
    };

    Kind kind = Kind::None;
    // A dart: the area (1 to 3 single, double, triple; 4 inner bull, 5 outer bull) and the number (1 to
    // 20, or 50 for either bull), always a pair the board can report.
    int area = 0;
    int number = 0;
    // A board error: the board's error code (MyUtility::getErrorMsg gives its text).
    int errorCode = 0;

    // The message is lent for the call only.
    static BoardEvent read(unsigned char* data, int length);
};
