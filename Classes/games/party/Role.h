// One RPG fighter, a hero or the boss: its player, character, blood and the record of its turns.
#pragma once

#include "games/party/Hurt.h"
#include "games/party/RoleType.h"

#include <string>
#include <vector>

class Role
{
public:
    std::string getRoleName() const { return mRoleName; }
    void setRoleName(std::string name) { mRoleName = std::move(name); }
    RoleType getRoleType() const { return mRoleType; }
    void setRoleType(RoleType type) { mRoleType = type; }
    // The owner is -100, the anonymous guest -101, a stored guest its stored id.
    int getRoleUserId() const { return mRoleUserId; }
    void setRoleUserId(int id) { mRoleUserId = id; }

    int getRoleBlood() const { return mRoleBlood; }
    int getRoleTotalBlood() const { return mRoleTotalBlood; }
    bool getRoleDeath() const { return mRoleDeath; }
    // Full blood, and alive: the only way back from death.
    void setRoleTotalBlood(int total);
    // Never above the total; at 0 or less the fighter dies.
    void setRoleBlood(int blood);

    std::vector<Hurt> getAllRoleHurt() const { return mHurtList; }
    const std::vector<Hurt>& hurts() const { return mHurtList; }
    void addRoleHurt(Hurt hurt) { mHurtList.push_back(hurt); }
    void clearHurtList() { mHurtList.clear(); }

private:
    int mRoleUserId = 0;
    std::string mRoleName;
    int mRoleBlood = 0;
    int mRoleTotalBlood = 0;
    bool mRoleDeath = false;
    RoleType mRoleType = ROLE_1;
    std::vector<Hurt> mHurtList;
};
