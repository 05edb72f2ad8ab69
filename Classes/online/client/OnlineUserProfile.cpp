// An online user's profile: read from the server's answers, or filled through the setters.
#include "online/client/OnlineUserProfile.h"

#include "core/MyUtility.h"
#include "online/client/JsonReader.h"

OnlineUserProfile::OnlineUserProfile() = default;

OnlineUserProfile::OnlineUserProfile(std::string json)
{
    JsonReader reader(json);
    if (!reader.root())
        return;
    const rapidjson::Value& root = *reader.root();
    reader.readText(root, "VexloId", vexloId_);
    reader.readText(root, "NickName", nickName_);
    reader.readText(root, "SessionID", sessionId_, false);
    reader.readText(root, "Signature", signature_);
    reader.readText(root, "Lang", lang_);
    reader.readText(root, "HeadIcon", headIcon_);
    reader.readInt(root, "UserID", userId_);
    reader.readInt(root, "UserId", userId_);
    reader.readNumber(root, "PPR", ppr_);
    reader.readNumber(root, "PPD", ppd_);
    reader.readNumber(root, "MPR", mpr_);
    reader.readNumber(root, "MPD", mpd_);
    reader.readInt(root, "Total", total_);
    int64_t loginTime = 0;
    reader.readInt64(root, "LoginTime", loginTime);
}

int OnlineUserProfile::getRanking() const
{
    // A negative statistic is classed as none at all (class 1), as the rating functions do.
    if (mpd_ == 0)
        return static_cast<int>(MyUtility::getPPDRanking(ppd_));
    if (ppd_ == 0)
        return static_cast<int>(MyUtility::getMPRRanking(mpd_));
    return static_cast<int>((MyUtility::getPPDRanking(ppd_) + MyUtility::getMPRRanking(mpd_)) / 2);
}
