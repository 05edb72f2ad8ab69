// The header of every answer and push of the game server.
#pragma once

#include <string>

class BaseResult
{
public:
    explicit BaseResult(std::string json);

    int getActionID() const { return actionId_; }
    // -1 when the message carries no number: it matches no waiting answer receiver.
    int getMsgID() const { return msgId_; }
    bool hasMsgID() const { return hasMsgId_; }
    int getErrorCode() const { return errorCode_; }
    bool hasActionID() const { return hasActionId_; }

private:
    int actionId_ = 0;
    int msgId_ = -1;
    int errorCode_ = 0;
    std::string errorInfo_;
    bool hasMsgId_ = false;
    bool hasActionId_ = false;
};
