// One BEYOND TOP player: name, lives, points and the "Clear" / "Miss" of every judged turn; a plain value
// that the rules object copies for its turn backup.
#pragma once

#include <string>
#include <utility>
#include <vector>

class BeyondTopRole
{
public:
    // Written by the results screen: the player's final place; 0 until then.
    int rank = 0;

    void setRoleName(std::string name) { mName = std::move(name); }
    std::string getRoleName() const { return mName; }
    // Takes n lives; at 0 or below the player is out.
    void setRoleBlood(int n)
    {
        mBlood -= n;
        if (mBlood <= 0)
            mDeath = true;
    }
    // The lives of a new game: the player is in again.
    void setRoleTotalBlood(int n)
    {
        mTotalBlood = n;
        mBlood = n;
        mDeath = false;
    }
    bool isDeath() const { return mDeath; }
    int getRoleBlood() const { return mBlood; }
    int getRoleTotalBlood() const { return mTotalBlood; }
    void resetPoint() { mPoint = 0; }
    void addPoint(int n) { mPoint += n; }
    int getPoint() const { return mPoint; }
    void setMaster(bool master) { mMaster = master; }
    bool getMaster() const { return mMaster; }
    void initRoundInfo() { mRoundInfo.clear(); }
    void setRoundInfo(std::string info) { mRoundInfo.push_back(std::move(info)); }
    std::vector<std::string> getRoundInfoList() const { return mRoundInfo; }

private:
    std::string mName;
    int mBlood = 0;
    int mTotalBlood = 6;
    bool mDeath = true;
    int mPoint = 0;
    bool mMaster = false;
    std::vector<std::string> mRoundInfo;
};
