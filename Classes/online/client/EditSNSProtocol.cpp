// The edit of one social-network id, chosen by the type.
#include "online/client/EditSNSProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

// Renders the action id with just the one social-network id that type selects; the other three
// members are ignored even when filled.
EditSNSProtocol::EditSNSProtocol() : actionId_(wire::actionText(wire::ActionId::EditSNS)) {}

std::string EditSNSProtocol::toParamString()
{
    ParamText p(actionId_);
    switch (type)
    {
    case 0:
        p.text("Fb", facebook);
        break;
    case 1:
        p.text("Line", line);
        break;
    case 2:
        p.text("Ig", instagram);
        break;
    case 3:
        p.text("Whats", whatsApp);
        break;
    // For a type outside 0 to 3 the text carries no social-network id.
    default:
        break;
    }
    return p.str();
}
