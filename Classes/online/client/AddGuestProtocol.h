// The guest account request.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

// Collects the account and password through its setters until the parameter text is asked for;
// unset ones are passed on empty.
class AddGuestProtocol : public BaseProtocol
{
public:
    AddGuestProtocol();

    void setAccount(std::string account) { account_ = std::move(account); }
    void setPwd(std::string password) { password_ = std::move(password); }
    std::string toParamString() override;

private:
    std::string actionId_;
    std::string account_;
    std::string password_;
};
