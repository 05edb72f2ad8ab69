// The notice that the video room was joined.
#include "online/client/AddWebRTCProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

AddWebRTCProtocol::AddWebRTCProtocol() : actionId_(wire::actionText(wire::ActionId::AddWebRTC)) {}

std::string AddWebRTCProtocol::toParamString()
{
    return ParamText(actionId_).number("toUserId", toUserId_).flag("success", success_).str();
}
