// Leaving the match.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

// Needs no setters: a newly built object is ready to be rendered.
class ExitGameProtocol : public BaseProtocol
{
public:
    ExitGameProtocol();
    std::string toParamString() override;

private:
    std::string actionId_;
};
