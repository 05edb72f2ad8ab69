// Reading an invitation.
#include "online/client/InviteBattleInfo.h"

#include "online/client/JsonReader.h"

// Fills the invitation's fields from the pushed JSON once, at construction; a text that is no
// object, or a member missing or of another type, leaves the defaults standing.
InviteBattleInfo::InviteBattleInfo(std::string json)
{
    JsonReader reader(json);
    if (!reader.root())
        return;
    const rapidjson::Value& root = *reader.root();
    reader.readInt(root, "inviteId", inviteId_);
    reader.readInt(root, "gameMode", gameMode_);
    reader.readInt(root, "gameType", gameType_);
    reader.readBool(root, "masterFirst", masterFirst_);
    reader.readBool(root, "isRandom", isRandom_);
    reader.readBool(root, "_isMatch", isMatch_);
}
