// The edit of the user's nickname, signature and (after an upload) picture name.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class UserEditProtocol : public BaseProtocol
{
public:
    UserEditProtocol();

    void setNickName(std::string nickName) { nickName_ = std::move(nickName); }
    void setImagePath(std::string headIcon) { headIcon_ = std::move(headIcon); }
    void setSign(std::string signature) { signature_ = std::move(signature); }
    std::string toParamString() override;

private:
    std::string actionId_;
    std::string nickName_;
    std::string headIcon_;
    std::string signature_;
};
