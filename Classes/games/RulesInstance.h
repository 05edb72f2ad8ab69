// The one rules object of a game: made on first use, discarded by removeAllData, and the screens'
// detaching from it. Every game's rules object keeps its life this one way.
#pragma once

#include "games/DelegateSlot.h"

namespace bluetooth_plugin
{
class CCBluetoothDelegate;
void clearDelegateIf(CCBluetoothDelegate* delegate);
} // namespace bluetooth_plugin

template <class Rules>
class RulesInstance
{
public:
    static Rules* get()
    {
        if (slot() == nullptr)
            slot() = new Rules();
        return slot();
    }

    // The object is forgotten before it goes, so nothing reaches it while it is being destroyed, and it
    // stops being the board receiver.
    static void discard()
    {
        Rules* discarded = slot();
        slot() = nullptr;
        if (discarded == nullptr)
            return;
        bluetooth_plugin::clearDelegateIf(discarded);
        delete discarded;
    }

    // Empties the object's delegate `field` when it holds `delegate` (a screen or bar that goes away);
    // makes no object.
    template <class Delegate>
    static void detach(Delegate* Rules::*field, Delegate* delegate)
    {
        if (slot() != nullptr && delegate != nullptr && slot()->*field == delegate)
            slot()->*field = nullptr;
    }
    template <class Delegate>
    static void detach(DelegateSlot<Delegate> Rules::*field, Delegate* delegate)
    {
        if (slot() != nullptr && delegate != nullptr && (slot()->*field).holds(delegate))
            slot()->*field = nullptr;
    }

private:
    static Rules*& slot()
    {
        static Rules* instance = nullptr;
        return instance;
    }
};
