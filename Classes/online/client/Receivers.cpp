// The receivers' destructors: each withdraws itself from the current client.
#include "online/client/ConnectServerCallback.h"
#include "online/client/ConnectionWatcher.h"
#include "online/client/GameListener.h"
#include "online/client/InviteListener.h"
#include "online/client/OnlineCenter.h"
#include "online/client/ScutCallBack.h"

// The derived part is already destroyed when this runs, so withdrawing can use the pointer only to
// find the entry, not to reach the derived receiver.
ScutCallBack::~ScutCallBack()
{
    OnlineCenter::withdraw(this);
}

GameListener::~GameListener()
{
    OnlineCenter::withdraw(this);
}

InviteListener::~InviteListener()
{
    OnlineCenter::withdraw(this);
}

ConnectServerCallback::~ConnectServerCallback()
{
    OnlineCenter::withdraw(this);
}

// Watchers are kept across clients, so this one leaves that list and not a client.
ConnectionWatcher::~ConnectionWatcher()
{
    OnlineCenter::unwatchConnection(this);
}
