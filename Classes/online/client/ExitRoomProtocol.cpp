// Leaving the waiting room.
#include "online/client/ExitRoomProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

// Renders the action id with the game mode whose room is left, read at call time.
ExitRoomProtocol::ExitRoomProtocol() : actionId_(wire::actionText(wire::ActionId::ExitRoom)) {}

std::string ExitRoomProtocol::toParamString()
{
    return ParamText(actionId_).number("gameMode", gameMode_).str();
}
