// The three count-up games.
#pragma once

enum CountUpType
{
    HALF_IT = 0,
    CRICKET_COUNT_UP = 1,
    COUNT_UP = 2,
};
