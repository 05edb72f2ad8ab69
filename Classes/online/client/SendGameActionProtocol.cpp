// One game action for the opponent: ready, a dart or a change of turn.
#include "online/client/SendGameActionProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

SendGameActionProtocol::SendGameActionProtocol() : actionId_(wire::actionText(wire::ActionId::SendGameAction)) {}

std::string SendGameActionProtocol::toParamString()
{
    return ParamText(actionId_)
        .number("toUserId", toUserId_)
        .number("gameAction", gameAction_)
        .number("area", area_)
        .number("value", value_)
        .str();
}
