// A rules object's link to a screen or bar that may not be there: while none is attached (before the
// screen sets itself, after it has detached) calls go to a delegate that does nothing, so the rules never
// test for one.
#pragma once

template <class Delegate>
class DelegateSlot
{
public:
    DelegateSlot& operator=(Delegate* delegate)
    {
        mDelegate = delegate;
        return *this;
    }

    Delegate* operator->() const { return mDelegate != nullptr ? mDelegate : &idle(); }
    bool holds(const Delegate* delegate) const { return mDelegate == delegate; }
    bool attached() const { return mDelegate != nullptr; }

private:
    // Every operation of a delegate interface does nothing unless overridden.
    struct Idle final : Delegate
    {
    };
    static Delegate& idle()
    {
        static Idle instance;
        return instance;
    }

    Delegate* mDelegate = nullptr;
};
