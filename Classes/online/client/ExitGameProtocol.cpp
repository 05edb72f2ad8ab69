// Leaving the match.
#include "online/client/ExitGameProtocol.h"

#include "online/client/ParamText.h"

ExitGameProtocol::ExitGameProtocol() : actionId_("3005") {}

std::string ExitGameProtocol::toParamString()
{
    return ParamText(actionId_).str();
}
