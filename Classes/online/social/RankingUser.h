// One entry of a ranking answer: the user, the ranked value and the place in the shown list.
#pragma once

#include <string>

class RankingUser
{
public:
    int getUserID() const { return userId; }
    void setUserID(int id) { userId = id; }
    const std::string& getNickName() const { return nickName; }
    void setNickName(std::string name) { nickName = std::move(name); }
    float getValue() const { return value; }
    void setValue(float v) { value = v; }
    const std::string& getLang() const { return lang; }
    void setLang(std::string code) { lang = std::move(code); }
    const std::string& getHeadIcon() const { return headIcon; }
    void setHeadIcon(std::string icon) { headIcon = std::move(icon); }
    // The place in the shown list, from 0.
    int getRanking() const { return ranking; }
    void setRanking(int place) { ranking = place; }

private:
    int userId = 0;
    std::string nickName;
    float value = 0;
    std::string lang;
    std::string headIcon;
    int ranking = 0;
};
