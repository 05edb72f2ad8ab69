// The kind of game that ended, as the game screens tell the results screen.
#pragma once

namespace GameType
{
enum GameType
{
    TYPE_01 = 0,
    TYPE_CRICKET = 1,
    TYPE_CUT_THROAT = 2,
    TYPE_COUNT_UP = 3,
};
} // namespace GameType
