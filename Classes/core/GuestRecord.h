// One online user stored as a guest in the local database: what its row of the guest table holds.
#pragma once

#include <string>

struct GuestRecord
{
    int userId = 0;
    // The nickname, the row's Name.
    std::string name;
    // The picture's file name on the picture server.
    std::string onlinePath;
    // The country code.
    std::string lang;
    float ppr = 0;
    float ppd = 0;
    float mpr = 0;
    float mpd = 0;
};
