// The turn timer of the online count-up screen, as its rules object drives it.
#pragma once

class OnlineCountUpSceneDelegate
{
public:
    // A dart was taken: the countdown of the turn starts again.
    virtual void StartReciprocal() {}
    // The turn or the match is over: the countdown stops.
    virtual void StopReciprocal() {}

protected:
    ~OnlineCountUpSceneDelegate() = default;
};
