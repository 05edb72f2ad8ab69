// Leaving the waiting room.
#include "online/client/ExitRoomProtocol.h"

#include "online/client/ParamText.h"

ExitRoomProtocol::ExitRoomProtocol() : actionId_("2006") {}

std::string ExitRoomProtocol::toParamString()
{
    return ParamText(actionId_).number("gameMode", gameMode_).str();
}
