// The game server client's instance and login state.
#include "online/client/OnlineCenter.h"

namespace
{
OnlineCenter* gInstance = nullptr;
}

OnlineCenter::OnlineCenter() : isLogin_(false) {}

OnlineCenter* OnlineCenter::getInstance()
{
    if (gInstance == nullptr)
        gInstance = new OnlineCenter();
    return gInstance;
}

bool OnlineCenter::IsLogin()
{
    return isLogin_;
}
