// A list of users: the friend list (1007) and the ranking rows (1006), from the answer's "result" array.
#pragma once

#include "online/client/OnlineUserProfile.h"

#include <memory>
#include <string>
#include <vector>

class OnlineUserFriendsProfile
{
public:
    explicit OnlineUserFriendsProfile(std::string json);

    // The profiles in the answer's order, shared with whoever keeps them.
    std::vector<std::shared_ptr<OnlineUserProfile>> getFriendList() const { return list_; }

private:
    std::vector<std::shared_ptr<OnlineUserProfile>> list_;
};
