// Entering the waiting room of one online game mode.
#include "online/client/EnterRoomProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

EnterRoomProtocol::EnterRoomProtocol() : actionId_(wire::actionText(wire::ActionId::EnterRoom)) {}

std::string EnterRoomProtocol::toParamString()
{
    return ParamText(actionId_).number("gameMode", gameMode_).str();
}
