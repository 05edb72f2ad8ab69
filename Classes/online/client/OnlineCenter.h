// The one client of the game server; for now only its login state.
#pragma once

class OnlineCenter
{
public:
    // The current client, made at first use.
    static OnlineCenter* getInstance();

    // Whether a user is logged in; no user is until the connection to the server exists.
    bool IsLogin();

private:
    OnlineCenter();
    bool isLogin_;
};
