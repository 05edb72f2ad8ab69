// Reading a user list; entries that are not objects are skipped.
#include "online/client/OnlineUserFriendsProfile.h"

#include "online/client/JsonReader.h"

// The list stays empty both when the text gives no root and when it has no "result" array, so a
// caller cannot tell an unreadable answer from one without rows.
OnlineUserFriendsProfile::OnlineUserFriendsProfile(std::string json)
{
    JsonReader reader(json, true);
    if (!reader.root())
        return;
    const rapidjson::Value* result = JsonReader::array(*reader.root(), "result");
    if (!result)
        return;
    for (const rapidjson::Value& entry : result->GetArray())
    {
        if (!entry.IsObject())
            continue;
        // A fresh profile for each entry, so no value of one row carries over into the next. The
        // reader fills the private fields by reference, which the friend declaration in
        // OnlineUserProfile allows.
        auto profile = std::make_shared<OnlineUserProfile>();
        reader.readInt(entry, "UserID", profile->userId_);
        reader.readText(entry, "NickName", profile->nickName_);
        reader.readNumber(entry, "PPD", profile->ppd_);
        reader.readNumber(entry, "PPR", profile->ppr_);
        reader.readNumber(entry, "MPR", profile->mpr_);
        reader.readNumber(entry, "MPD", profile->mpd_);
        reader.readText(entry, "Lang", profile->lang_);
        reader.readInt(entry, "Total", profile->total_);
        list_.push_back(std::move(profile));
    }
}
