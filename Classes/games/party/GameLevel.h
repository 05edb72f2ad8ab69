// The RPG's difficulty: it sets every hero's blood and the boss's damage.
#pragma once

enum GameLevel
{
    BEGINNER = 0,
    HARD = 1,
    LEGEND = 2,
};
