// The heartbeat that keeps a login alive, sent every 30 s.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class HearbeatProtocol : public BaseProtocol
{
public:
    HearbeatProtocol();
    std::string toParamString() override;

private:
    std::string actionId_;
};
