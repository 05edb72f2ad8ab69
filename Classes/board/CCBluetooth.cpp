// The board link handle over the function layer.
#include "board/CCBluetooth.h"

#include "board/BluetoothJni.h"

namespace bluetooth_plugin
{

CCBluetooth::CCBluetooth(CCBluetoothDelegate* delegate)
{
    setDelegateJni(delegate);
}

void CCBluetooth::startLeScan()
{
    if (getBLeConnectState())
    {
        return;
    }
    startLeScanJni();
}

void CCBluetooth::manualConnect()
{
    manualConnectJni();
}

void CCBluetooth::sendCommand(unsigned char* data, int length)
{
    sendCommandJni(data, length);
}

bool CCBluetooth::getBLeConnectState()
{
    return getBLeConnectStateJni();
}

} // namespace bluetooth_plugin
