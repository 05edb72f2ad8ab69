// The ranking query by one statistic.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class SearchFilterProtocol : public BaseProtocol
{
public:
    SearchFilterProtocol();

    void setFilter(std::string filter) { filter_ = std::move(filter); }
    std::string toParamString() override;

private:
    std::string actionId_;
    std::string filter_;
    int userId_ = 0; // no sender changes it
};
