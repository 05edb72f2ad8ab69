// The interface of the one receiver of board events (hit messages, test texts, link changes).
#pragma once

namespace bluetooth_plugin
{

class CCBluetoothDelegate
{
public:
    CCBluetoothDelegate() = default;
    CCBluetoothDelegate(const CCBluetoothDelegate&) = default;
    CCBluetoothDelegate& operator=(const CCBluetoothDelegate&) = default;

    virtual void onTest(const char* text) {}
    // The message is lent for the duration of the call only.
    virtual void onDataResult(unsigned char* data, int length) {}
    virtual void onConnectionStateResult(bool connected) {}

protected:
    // A receiver that goes away while it is the registered one empties the registration, so that later
    // events are dropped instead of reaching a dead object.
    virtual ~CCBluetoothDelegate();
};

// The receiver registration, kept by the board's function layer (BluetoothJni.cpp).
// Empties it when `delegate` is the registered one; every receiver calls it (through its base
// destructor) when it goes away.
void clearDelegateIf(CCBluetoothDelegate* delegate);
// The registered receiver, or null.
CCBluetoothDelegate* currentDelegate();

} // namespace bluetooth_plugin
