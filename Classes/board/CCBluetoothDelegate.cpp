// The board receiver's base: leaving the registration when it goes away.
#include "board/CCBluetoothDelegate.h"

namespace bluetooth_plugin
{

CCBluetoothDelegate::~CCBluetoothDelegate()
{
    clearDelegateIf(this);
}

} // namespace bluetooth_plugin
