// The turn timer of the online Cricket screen, as its rules object drives it.
#pragma once

class OnlineCricketSceneDelegate
{
public:
    // A dart was scored: the countdown of the turn starts again.
    virtual void StartReciprocal() {}
    // The turn or the match is over: the countdown stops.
    virtual void StopReciprocal() {}

protected:
    ~OnlineCricketSceneDelegate() = default;
};
