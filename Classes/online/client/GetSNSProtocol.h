// The query of a user's social-network ids.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class GetSNSProtocol : public BaseProtocol
{
public:
    GetSNSProtocol();

    void setUserId(int userId) { userId_ = userId; }
    std::string toParamString() override;

private:
    std::string actionId_;
    int userId_ = 0;
};
