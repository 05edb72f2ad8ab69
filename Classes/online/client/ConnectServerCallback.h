// The receiver of the connection's state: 0 opening, 1 failed, 2 open with the pending login sent.
#pragma once

class ConnectServerCallback
{
public:
    virtual void connectCallback(int state) {}

protected:
    // Withdraws itself from the current client when it is the registered receiver.
    virtual ~ConnectServerCallback();
};
