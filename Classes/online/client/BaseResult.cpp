// Reading the header of a message.
#include "online/client/BaseResult.h"

#include "online/client/JsonReader.h"

// Copies the header fields out of the parsed text; without a root the defaults stay.
BaseResult::BaseResult(std::string json)
{
    JsonReader reader(json);
    if (!reader.root())
        return;
    const rapidjson::Value& root = *reader.root();
    hasActionId_ = reader.readInt(root, "ActionId", actionId_);
    hasMsgId_ = reader.readInt(root, "MsgId", msgId_);
    // Restores the value for no number, whatever the failed read left.
    if (!hasMsgId_)
        msgId_ = -1;
    reader.readInt(root, "ErrorCode", errorCode_);
    reader.readText(root, "ErrorInfo", errorInfo_);
}
