// Adds a user as a friend (action 0) or deletes the friend (action 1).
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class AddFriendProtocol : public BaseProtocol
{
public:
    explicit AddFriendProtocol(int action);

    void setUserID(int userId) { userId_ = userId; }
    std::string toParamString() override;

private:
    std::string actionId_;
    int userId_ = 0;
    int action_;
};
