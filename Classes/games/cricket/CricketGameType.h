// The two kinds of Cricket game.
#pragma once

enum CricketGameType
{
    CRICKET_STANDARD = 0,
    CRICKET_CUT_THROAT = 1,
};
