// Reading the room record of a starting match.
#include "online/client/BattleRoomInfo.h"

#include "online/client/JsonReader.h"

namespace
{
// Copies a match record out of the push's "battleinfo" object, building one owned GameUser for
// each of the two players. A missing player object gives null, while a missing field inside one
// does not discard the player.
std::unique_ptr<GameUser> readPlayer(const JsonReader& reader, const rapidjson::Value& info, const char* name)
{
    const rapidjson::Value* object = JsonReader::object(info, name);
    if (!object)
        return nullptr;
    auto user = std::make_unique<GameUser>();
    reader.readInt(*object, "UserID", user->userId);
    reader.readText(*object, "HeadIcon", user->headIcon);
    reader.readText(*object, "NickName", user->nickName);
    reader.readText(*object, "Lang", user->lang);
    reader.readNumber(*object, "MPR", user->mpr);
    reader.readNumber(*object, "PPD", user->ppd);
    reader.readInt(*object, "Total", user->total);
    return user;
}
} // namespace

// Without a root or "battleinfo" both players stay null and the numbers 0, so callers must test
// the players before using them.
BattleRoomInfo::BattleRoomInfo(std::string json)
{
    JsonReader reader(json);
    if (!reader.root())
        return;
    const rapidjson::Value* info = JsonReader::object(*reader.root(), "battleinfo");
    if (!info)
        return;
    reader.readInt(*info, "masterId", masterId_);
    reader.readText(*info, "rtc_roomID", rtcRoomId_);
    first_ = readPlayer(reader, *info, "FirstAttackUser");
    last_ = readPlayer(reader, *info, "LastAttackUser");
    reader.readInt(*info, "gameMode", gameMode_);
    reader.readInt(*info, "gameType", gameType_);
}
