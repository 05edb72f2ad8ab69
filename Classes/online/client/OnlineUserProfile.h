// The profile of one online user; also the record of an online friend stored as a local guest.
#pragma once

#include <string>

class OnlineUserProfile
{
public:
    // Empty texts, zero numbers.
    OnlineUserProfile();
    // Read from a login (1004), add-guest (1012) or search (1008, its "result" string) answer.
    explicit OnlineUserProfile(std::string json);

    std::string getVexloId() const { return vexloId_; }
    std::string getNickName() const { return nickName_; }
    std::string getSessionID() const { return sessionId_; }
    std::string getSignature() const { return signature_; }
    std::string getLang() const { return lang_; }
    std::string getHeadIcon() const { return headIcon_; }
    int getUserID() const { return userId_; }
    float getPPR() const { return ppr_; }
    float getPPD() const { return ppd_; }
    float getMPR() const { return mpr_; }
    float getMPD() const { return mpd_; }
    int getTotal() const { return total_; }
    // The rating class from PPD and MPD (MPD classed on the MPR scale); 1 without statistics.
    int getRanking() const;

    void setUserID(int userId) { userId_ = userId; }
    void setNickName(std::string nickName) { nickName_ = std::move(nickName); }
    void setSignature(std::string signature) { signature_ = std::move(signature); }
    void setHeadIcon(std::string headIcon) { headIcon_ = std::move(headIcon); }
    void setLang(std::string lang) { lang_ = std::move(lang); }
    void setPPR(float ppr) { ppr_ = ppr; }
    void setPPD(float ppd) { ppd_ = ppd; }
    void setMPR(float mpr) { mpr_ = mpr; }
    void setMPD(float mpd) { mpd_ = mpd; }
    void setTotal(int total) { total_ = total; }

private:
    friend class OnlineUserFriendsProfile;

    std::string vexloId_;
    std::string nickName_;
    std::string sessionId_; // never logged
    std::string signature_;
    std::string lang_;
    std::string headIcon_; // the picture's name on the picture server
    int userId_ = 0;
    float ppr_ = 0;
    float ppd_ = 0;
    float mpr_ = 0;
    float mpd_ = 0;
    int total_ = 0;
};
