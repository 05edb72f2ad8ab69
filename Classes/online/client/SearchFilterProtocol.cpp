// The ranking query by one statistic.
#include "online/client/SearchFilterProtocol.h"

#include "online/client/ParamText.h"

SearchFilterProtocol::SearchFilterProtocol() : actionId_("1006") {}

std::string SearchFilterProtocol::toParamString()
{
    ParamText p(actionId_);
    p.text("s", filter_);
    if (userId_ != 0)
        p.number("userId", userId_);
    return p.str();
}
