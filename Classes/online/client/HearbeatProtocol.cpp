// The heartbeat that keeps a login alive, sent every 30 s.
#include "online/client/HearbeatProtocol.h"

#include "online/client/ParamText.h"

HearbeatProtocol::HearbeatProtocol() : actionId_("1") {}

std::string HearbeatProtocol::toParamString()
{
    return ParamText(actionId_).str();
}
