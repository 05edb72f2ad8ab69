// One BOXING boxer: which of the six it is, who plays it, its blood, the damage it dealt, and the four
// numbers it drew for the round (three that hurt it, one that heals it).
#pragma once

#include <string>

// The boxer, one per card of the role choice; its pictures are numbered type + 1.
enum BoxingRoleType
{
    BOXING_ROLE_1 = 0,
    BOXING_ROLE_2 = 1,
    BOXING_ROLE_3 = 2,
    BOXING_ROLE_4 = 3,
    BOXING_ROLE_5 = 4,
    BOXING_ROLE_6 = 5,
};

// The sound of one dart.
enum BoxingAudioType
{
    BOXING_AUDIO_MISS = 0,
    BOXING_AUDIO_PUNCH = 1,
    BOXING_AUDIO_HEAL = 2,
};

// A boxer's numbers for the current round, 1 to 20 and pairwise different once drawn.
struct BoxingHitValue
{
    int mHitValue1 = 0;
    int mHitValue2 = 0;
    int mHitValue3 = 0;
    int mAddValue = 0;

    // Whether `number` is one of the three numbers that hurt the boxer.
    bool hurts(int number) const { return number == mHitValue1 || number == mHitValue2 || number == mHitValue3; }
};

class BoxingRole
{
public:
    void setRoleType(BoxingRoleType type) { mRoleType = type; }
    BoxingRoleType getRoleType() const { return mRoleType; }
    void setRoleName(std::string name) { mRoleName = std::move(name); }
    const std::string& getRoleName() const { return mRoleName; }
    void setRoleUserId(int userId) { mRoleUserId = userId; }
    int getRoleUserId() const { return mRoleUserId; }

    // Total and remaining blood both become `total`; the boxer is alive again.
    void setRoleTotalBlood(int total)
    {
        mRoleTotalBlood = total;
        mRoleBlood = total;
        mRoleDeath = false;
    }
    // Never above the total; below 1 the boxer is dead (only setRoleTotalBlood revives it).
    void setRoleBlood(int blood)
    {
        mRoleBlood = blood > mRoleTotalBlood ? mRoleTotalBlood : blood;
        if (mRoleBlood < 1)
            mRoleDeath = true;
    }
    int getRoleBlood() const { return mRoleBlood; }
    int getRoleTotalBlood() const { return mRoleTotalBlood; }
    bool isDeath() const { return mRoleDeath; }

    void setHitValue(const BoxingHitValue& value) { mHitValue = value; }
    BoxingHitValue getHitValue() const { return mHitValue; }

    void resetHitCount() { mHitCount = 0; }
    void addHitCount(int damage) { mHitCount += damage; }
    int getHitCount() const { return mHitCount; }

    // The place in the final ranking, written by the results screen.
    int rank = 0;

private:
    BoxingRoleType mRoleType = BOXING_ROLE_1;
    std::string mRoleName;
    // The owner -100, the anonymous guest -101, a stored guest its stored id.
    int mRoleUserId = 0;
    // Falls below 0 when the killing dart is worth more than the blood left.
    int mRoleBlood = 0;
    int mRoleTotalBlood = 0;
    int mHitCount = 0;
    bool mRoleDeath = false;
    BoxingHitValue mHitValue;
};
