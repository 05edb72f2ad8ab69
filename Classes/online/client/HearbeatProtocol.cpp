// The heartbeat that keeps a login alive, sent every 30 s.
#include "online/client/HearbeatProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

HearbeatProtocol::HearbeatProtocol() : actionId_(wire::actionText(wire::ActionId::Hearbeat)) {}

std::string HearbeatProtocol::toParamString()
{
    return ParamText(actionId_).str();
}
