// The notice that the video room was joined.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class AddWebRTCProtocol : public BaseProtocol
{
public:
    AddWebRTCProtocol();

    void setToUserID(int userId) { toUserId_ = userId; }
    void setSuccess(bool success) { success_ = success; }
    std::string toParamString() override;

private:
    std::string actionId_;
    int toUserId_ = 0;
    bool success_ = false;
};
