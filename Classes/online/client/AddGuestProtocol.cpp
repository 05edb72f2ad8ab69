// The guest account request.
#include "online/client/AddGuestProtocol.h"

#include "online/client/ParamText.h"

AddGuestProtocol::AddGuestProtocol() : actionId_("1012") {}

std::string AddGuestProtocol::toParamString()
{
    return ParamText(actionId_).text("account", account_).text("password", password_).str();
}
