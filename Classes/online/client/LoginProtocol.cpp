// The login; the country is the device's when the request is made.
#include "online/client/LoginProtocol.h"

#include "core/Language.h"
#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

LoginProtocol::LoginProtocol() : actionId_(wire::actionText(wire::ActionId::Login))
{
    lang_ = Language::getCountry();
}

std::string LoginProtocol::toParamString()
{
    return ParamText(actionId_).text("account", account_).text("pwd", password_).text("lang", lang_).str();
}
