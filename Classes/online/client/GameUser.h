// One player of a starting match, inside the room record; read directly by the online match logics.
#pragma once

#include <string>

class GameUser
{
public:
    GameUser();

    int userId;
    std::string headIcon; // the picture's file name on the picture server
    std::string nickName;
    std::string lang; // country code
    float mpr;
    float ppd;
    int total; // number of battles
};
