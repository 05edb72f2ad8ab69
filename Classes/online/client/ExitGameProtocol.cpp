// Leaving the match.
#include "online/client/ExitGameProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

// Renders a request that has no parameters of its own, just the action id.
ExitGameProtocol::ExitGameProtocol() : actionId_(wire::actionText(wire::ActionId::ExitGame)) {}

std::string ExitGameProtocol::toParamString()
{
    return ParamText(actionId_).str();
}
