// The guest account request.
#include "online/client/AddGuestProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

// Fixes the action id at construction and renders it with the account, then the password, on each
// call.
AddGuestProtocol::AddGuestProtocol() : actionId_(wire::actionText(wire::ActionId::AddGuest)) {}

std::string AddGuestProtocol::toParamString()
{
    return ParamText(actionId_).text("account", account_).text("password", password_).str();
}
