// The profile of one online user; also the record of an online friend stored as a local guest.
#pragma once

#include <string>

class OnlineUserProfile
{
public:
    // Empty texts, zero numbers.
    OnlineUserProfile();

    int getUserID();
    std::string getNickName();
    std::string getHeadIcon();
    std::string getLang();
    float getPPR();
    float getPPD();
    float getMPR();
    float getMPD();

    void setUserID(int userId);
    void setNickName(std::string nickName);
    void setHeadIcon(std::string headIcon);
    void setLang(std::string lang);
    void setPPR(float ppr);
    void setPPD(float ppd);
    void setMPR(float mpr);
    void setMPD(float mpd);

private:
    std::string nickName_;
    std::string lang_;
    std::string headIcon_; // the picture's name on the picture server
    int userId_;
    float ppr_;
    float ppd_;
    float mpr_;
    float mpd_;
};
