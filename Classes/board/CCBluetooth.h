// The system's handle on the board link: constructing one makes its receiver the board receiver.
#pragma once

#include "board/CCBluetoothDelegate.h"

namespace bluetooth_plugin
{

// Holds nothing: every operation behaves the same whichever object (or none) it is called through, so
// a screen may send before it has made its own object.
class CCBluetooth
{
public:
    // Registers `delegate` as the board receiver, replacing the previous one.
    explicit CCBluetooth(CCBluetoothDelegate* delegate);
    // Leaves the registration as it is: a receiver gives it up itself when it goes away.
    ~CCBluetooth() = default;

    // Asks the host to scan, unless the board is already connected.
    static void startLeScan();
    static void manualConnect();
    // Takes over `data` (a buffer from the light-state builder); `length` bytes reach the board.
    static void sendCommand(unsigned char* data, int length);
    // The board's steady frame: the 15-byte light command of the lights as they stand now.
    static void sendLights();
    // The light script of the frames saved so far.
    static void sendLightScript();
    static bool getBLeConnectState();
};

} // namespace bluetooth_plugin
