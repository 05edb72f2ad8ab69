// An online user's profile record: plain setters and getters.
#include "online/client/OnlineUserProfile.h"

#include <utility>

OnlineUserProfile::OnlineUserProfile() : userId_(0), ppr_(0), ppd_(0), mpr_(0), mpd_(0) {}

int OnlineUserProfile::getUserID()
{
    return userId_;
}

std::string OnlineUserProfile::getNickName()
{
    return nickName_;
}

std::string OnlineUserProfile::getHeadIcon()
{
    return headIcon_;
}

std::string OnlineUserProfile::getLang()
{
    return lang_;
}

float OnlineUserProfile::getPPR()
{
    return ppr_;
}

float OnlineUserProfile::getPPD()
{
    return ppd_;
}

float OnlineUserProfile::getMPR()
{
    return mpr_;
}

float OnlineUserProfile::getMPD()
{
    return mpd_;
}

void OnlineUserProfile::setUserID(int userId)
{
    userId_ = userId;
}

void OnlineUserProfile::setNickName(std::string nickName)
{
    nickName_ = std::move(nickName);
}

void OnlineUserProfile::setHeadIcon(std::string headIcon)
{
    headIcon_ = std::move(headIcon);
}

void OnlineUserProfile::setLang(std::string lang)
{
    lang_ = std::move(lang);
}

void OnlineUserProfile::setPPR(float ppr)
{
    ppr_ = ppr;
}

void OnlineUserProfile::setPPD(float ppd)
{
    ppd_ = ppd;
}

void OnlineUserProfile::setMPR(float mpr)
{
    mpr_ = mpr;
}

void OnlineUserProfile::setMPD(float mpd)
{
    mpd_ = mpd;
}
