// An RPG fighter's blood rules.
#include "games/party/Role.h"

#include <algorithm>

// Caps blood at the total but not at zero: 10 less 15 stays stored as -5, and death latches.
void Role::setRoleTotalBlood(int total)
{
    mRoleTotalBlood = total;
    mRoleBlood = total;
    mRoleDeath = false;
}

void Role::setRoleBlood(int blood)
{
    mRoleBlood = std::min(blood, mRoleTotalBlood);
    if (mRoleBlood <= 0)
        mRoleDeath = true;
}
