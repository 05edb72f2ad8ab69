// The query of several users' data.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>
#include <vector>

// Callers fill userIds directly before rendering; order and duplicates are kept as given.
class GetUserDataProtocol : public BaseProtocol
{
public:
    GetUserDataProtocol();

    std::vector<int> userIds;

    std::string Convert(int id);
    std::string toParamString() override;

private:
    std::string actionId_;
};
