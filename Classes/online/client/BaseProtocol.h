// The base of every request to the game server: it renders its own parameter text.
#pragma once

#include <string>

class BaseProtocol
{
public:
    virtual ~BaseProtocol() = default;
    // "ActionId=..." and the request's pairs; the online client puts it behind the envelope.
    virtual std::string toParamString() { return {}; }
};
