// Reading an opponent's action; nothing is logged, a match sends many.
#include "online/client/GameData.h"

#include "online/client/JsonReader.h"

GameData::GameData(std::string json)
{
    JsonReader reader(json, true);
    if (!reader.root())
        return;
    const rapidjson::Value& root = *reader.root();
    reader.readInt(root, "fromUserId", fromUserId_);
    reader.readInt(root, "gameAction", gameAction_);
    reader.readInt(root, "area", area_);
    reader.readInt(root, "value", value_);
}
