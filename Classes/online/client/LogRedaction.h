// What the client's log lines show of the traffic: never a password nor a session id.
#pragma once

#include <string>

class LogRedaction
{
public:
    // A request frame with the values of "sid", "pwd" and "password" removed (names and "=" stay).
    static std::string frame(const std::string& text);
    // A received message with the value of every "SessionID" removed, also inside JSON carried as text.
    static std::string received(const std::string& text);
};
