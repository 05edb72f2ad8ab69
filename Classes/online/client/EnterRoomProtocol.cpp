// Entering the waiting room of one online game mode.
#include "online/client/EnterRoomProtocol.h"

#include "online/client/ParamText.h"

EnterRoomProtocol::EnterRoomProtocol() : actionId_("2001") {}

std::string EnterRoomProtocol::toParamString()
{
    return ParamText(actionId_).number("gameMode", gameMode_).str();
}
