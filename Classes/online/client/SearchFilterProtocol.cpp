// The ranking query by one statistic.
#include "online/client/SearchFilterProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

SearchFilterProtocol::SearchFilterProtocol() : actionId_(wire::actionText(wire::ActionId::SearchFilter)) {}

std::string SearchFilterProtocol::toParamString()
{
    ParamText p(actionId_);
    p.text("s", filter_);
    // Zero means no user: the pair is left out entirely instead of being sent as "userId=0".
    if (userId_ != 0)
        p.number("userId", userId_);
    return p.str();
}
