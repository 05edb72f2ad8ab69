// Told when the game connection is lost: it failed to open, was refused, or closed (also the close that
// follows a session the server ended). Watchers outlive the client, which is a new one after every close.
#pragma once

class ConnectionWatcher
{
public:
    // `sessionEndShown`: the server ended the session (ErrorCode 10004) and its box has been dealt with
    // already; no second box about the loss should follow.
    virtual void connectionLost(bool sessionEndShown) = 0;

protected:
    // Stops watching.
    virtual ~ConnectionWatcher();
};
