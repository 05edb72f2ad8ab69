// One member of the waiting room other than the user; shared by every list that shows it.
#pragma once

#include <string>

class BattleUser
{
public:
    BattleUser(int id, bool busy);
    explicit BattleUser(std::string json);

    int getUserID() const { return userId_; }
    bool isBattle() const { return isBattle_; }
    std::string getName() const { return nickName_; }
    std::string getLang() const { return lang_; }
    std::string getHeadIcon() const { return headIcon_; }
    float getMPR() const { return mpr_; }
    float getPPD() const { return ppd_; }
    int getTotal() const { return total_; }

    void setNickName(std::string nickName) { nickName_ = std::move(nickName); }
    void setLang(std::string lang) { lang_ = std::move(lang); }
    void setHeadIcon(std::string headIcon) { headIcon_ = std::move(headIcon); }
    void setMPR(float mpr) { mpr_ = mpr; }
    void setPPD(float ppd) { ppd_ = ppd; }
    // Truncated toward zero, kept within the int range; not a number gives 0.
    void setTotal(float total);

private:
    int userId_ = 0;
    bool isBattle_ = false;
    std::string nickName_;
    std::string lang_;
    std::string headIcon_;
    float mpr_ = 0;
    float ppd_ = 0;
    int total_ = 0;
};
