// The login; the country is the device's when the request is made.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class LoginProtocol : public BaseProtocol
{
public:
    LoginProtocol();

    void setAccount(std::string account) { account_ = std::move(account); }
    void setPwd(std::string password) { password_ = std::move(password); }
    std::string toParamString() override;

private:
    std::string actionId_;
    std::string account_;
    std::string password_;
    std::string lang_;
};
