// The turn timer of the online 01 screen, as its rules object and relay drive it.
#pragma once

#include <string>

class BaseProtocol;

class OnlineGameOneSceneDelegate
{
public:
    // A keyed one-time callback 3 s later that only logs; nothing calls it.
    virtual void startTiming(std::string /*key*/, BaseProtocol* /*request*/) {}
    virtual void stopTiming(std::string /*key*/) {}
    // A dart was scored: the countdown of the turn starts again.
    virtual void StartReciprocal() {}
    // The turn or the match is over: the countdown stops.
    virtual void StopReciprocal() {}

protected:
    ~OnlineGameOneSceneDelegate() = default;
};
