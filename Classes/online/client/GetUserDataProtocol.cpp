// The query of several users' data.
#include "online/client/GetUserDataProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

// Renders the public id list as a bracketed array behind the action id.
GetUserDataProtocol::GetUserDataProtocol() : actionId_(wire::actionText(wire::ActionId::GetUserData)) {}

std::string GetUserDataProtocol::toParamString()
{
    ParamText p(actionId_);
    // An empty list leaves the "userIds" pair out instead of sending "[]".
    if (userIds.empty())
        return p.str();
    std::string list = "[";
    for (size_t i = 0; i < userIds.size(); ++i)
    {
        if (i > 0)
            list += ',';
        list += Convert(userIds[i]);
    }
    list += ']';
    // Ids 3 and 7 arrive here as "[3,7]", passed raw as an array.
    return p.raw("userIds", list).str();
}

std::string GetUserDataProtocol::Convert(int id)
{
    return std::to_string(id);
}
