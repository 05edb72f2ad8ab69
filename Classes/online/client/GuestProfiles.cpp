// Profiles from the local database's guest records; the database's own form of the list lives here too, since
// the database below the online client knows nothing of its profiles.
#include "online/client/GuestProfiles.h"

#include "core/SqlUtil.h"

OnlineUserProfile profileOfGuest(const GuestRecord& guest)
{
    OnlineUserProfile profile;
    profile.setUserID(guest.userId);
    profile.setNickName(guest.name);
    profile.setHeadIcon(guest.onlinePath);
    profile.setLang(guest.lang);
    profile.setPPR(guest.ppr);
    profile.setPPD(guest.ppd);
    profile.setMPR(guest.mpr);
    profile.setMPD(guest.mpd);
    return profile;
}

std::vector<OnlineUserProfile> storedGuestProfiles()
{
    std::vector<OnlineUserProfile> profiles;
    for (const GuestRecord& guest : SqlUtil::getAllGuestRecords())
        profiles.push_back(profileOfGuest(guest));
    return profiles;
}

std::vector<OnlineUserProfile*> SqlUtil::getAllGuestData()
{
    std::vector<OnlineUserProfile*> guests;
    for (const GuestRecord& guest : SqlUtil::getAllGuestRecords())
        guests.push_back(new OnlineUserProfile(profileOfGuest(guest)));
    return guests;
}
