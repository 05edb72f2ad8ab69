// The edit of the user's nickname, signature and (after an upload) picture name.
#include "online/client/UserEditProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

UserEditProtocol::UserEditProtocol() : actionId_(wire::actionText(wire::ActionId::UserEdit)) {}

std::string UserEditProtocol::toParamString()
{
    ParamText p(actionId_);
    p.text("nickName", nickName_).text("signature", signature_);
    if (!headIcon_.empty())
        p.text("HeadIcon", headIcon_);
    return p.str();
}
