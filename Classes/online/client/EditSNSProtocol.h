// The edit of one social-network id, chosen by the type.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class EditSNSProtocol : public BaseProtocol
{
public:
    EditSNSProtocol();

    int type = 0; // 0 Facebook, 1 Line, 2 Instagram, 3 WhatsApp
    std::string facebook;
    std::string instagram;
    std::string line;
    std::string whatsApp;
    std::string toParamString() override;

private:
    std::string actionId_;
};
