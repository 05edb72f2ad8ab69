// The online users stored as local guests, as online profiles: what the guest screens show and ask the server
// about.
#pragma once

#include "core/GuestRecord.h"
#include "online/client/OnlineUserProfile.h"

#include <vector>

// A profile made with the default constructor and given the stored guest's user id, nickname, picture file
// name, country code, PPR, PPD, MPR and MPD; everything else keeps its default.
OnlineUserProfile profileOfGuest(const GuestRecord& guest);
// Every stored online guest as a profile, in table order; owned values.
std::vector<OnlineUserProfile> storedGuestProfiles();
