// The character of an RPG hero, 1 to 10: the screen picks the hero's pictures and animations by it. The
// hero choice offers 7 to 10.
#pragma once

enum RoleType
{
    ROLE_1 = 1,
    ROLE_2,
    ROLE_3,
    ROLE_4,
    ROLE_5,
    ROLE_6,
    ROLE_7,
    ROLE_8,
    ROLE_9,
    ROLE_10,
};
