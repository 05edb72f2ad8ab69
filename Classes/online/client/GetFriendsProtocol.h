// The friend list query.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

// Holds nothing but its action id, so one object can be rendered repeatedly.
class GetFriendsProtocol : public BaseProtocol
{
public:
    GetFriendsProtocol();
    std::string toParamString() override;

private:
    std::string actionId_;
};
