// The registration of a new account.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

// The setters accept any text unchecked; a value that a request cannot carry shows only later,
// when toParamString() returns an empty text.
class RegisterProtocol : public BaseProtocol
{
public:
    RegisterProtocol();

    void setAccount(std::string mail) { mail_ = std::move(mail); }
    void setPwd(std::string password) { password_ = std::move(password); }
    void setNickName(std::string name) { name_ = std::move(name); }
    void setVexleID(std::string id) { vexleId_ = std::move(id); }
    void setHeadIcon(std::string headIcon) { headIcon_ = std::move(headIcon); }
    std::string toParamString() override;

private:
    std::string actionId_;
    std::string mail_;
    std::string password_;
    std::string name_;
    std::string vexleId_;
    // Sent when setHeadIcon() is not called; setting an empty text replaces it and sends an empty
    // value.
    std::string headIcon_ = "def.jpg";
};
