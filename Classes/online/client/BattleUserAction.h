// One change of the room's member list (push 2007).
#pragma once

#include "online/client/BattleUser.h"

#include <memory>
#include <string>

class BattleUserAction
{
public:
    explicit BattleUserAction(std::string json);

    // 0 a member entered, 1 a member left, 2 a member changed.
    int getAction() const { return action_; }
    int getGameMode() const { return gameMode_; }
    // Null when the push carried no usable member.
    std::shared_ptr<BattleUser> getUesr() const { return user_; }

private:
    int action_ = 0;
    int gameMode_ = 0;
    std::shared_ptr<BattleUser> user_;
};
