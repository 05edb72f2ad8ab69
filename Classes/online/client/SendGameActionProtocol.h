// One game action for the opponent: ready, a dart or a change of turn.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class SendGameActionProtocol : public BaseProtocol
{
public:
    SendGameActionProtocol();

    void setToUserID(int userId) { toUserId_ = userId; }
    // 1 ready, 2 a dart, 3 change of turn.
    void setGameAction(int action) { gameAction_ = action; }
    // 1 single, 2 double, 3 triple, 4 inner bull, 5 outer bull.
    void setArea(int area) { area_ = area; }
    // 1 to 20, or 50 for either bull.
    void setValue(int value) { value_ = value; }
    // Kept, never sent.
    void setTag(std::string tag) { tag_ = std::move(tag); }
    std::string toParamString() override;

private:
    std::string actionId_;
    int toUserId_ = 0;
    int gameAction_ = 0;
    int area_ = 0;
    int value_ = 0;
    std::string tag_;
};
