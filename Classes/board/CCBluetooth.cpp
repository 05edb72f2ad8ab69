// The board link handle over the function layer.
#include "board/CCBluetooth.h"

#include "board/BluetoothJni.h"
#include "board/LEDDelegate.h"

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

void CCBluetooth::sendLights()
{
    constexpr int kLightCommandLength = 15;
    sendCommand(LEDDelegate::getInstance()->getLedCommand(), kLightCommandLength);
}

void CCBluetooth::sendLightScript()
{
    LEDDelegate* led = LEDDelegate::getInstance();
    // The length is known once the command is built.
    unsigned char* script = led->getScriptCommand();
    sendCommand(script, led->getScriptCommandlen());
}

bool CCBluetooth::getBLeConnectState()
{
    return getBLeConnectStateJni();
}

} // namespace bluetooth_plugin
