// The registration of a new account.
#include "online/client/RegisterProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

RegisterProtocol::RegisterProtocol() : actionId_(wire::actionText(wire::ActionId::Register)) {}

std::string RegisterProtocol::toParamString()
{
    // One value that cannot be carried empties the whole text, so a registration never goes out
    // with a field missing or cut.
    return ParamText(actionId_)
        .text("mail", mail_)
        .text("password", password_)
        .text("name", name_)
        .text("vexleId", vexleId_)
        .text("HeadIcon", headIcon_)
        .str();
}
