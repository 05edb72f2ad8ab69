// Reading a member change: the member travels as JSON text inside a string.
#include "online/client/BattleUserAction.h"

#include "online/client/JsonReader.h"

BattleUserAction::BattleUserAction(std::string json)
{
    JsonReader reader(json);
    if (!reader.root())
        return;
    const rapidjson::Value& root = *reader.root();
    reader.readInt(root, "action", action_);
    reader.readInt(root, "gameMode", gameMode_);
    std::string member;
    if (reader.readText(root, "battleUser", member))
        user_ = std::make_shared<BattleUser>(member);
}
