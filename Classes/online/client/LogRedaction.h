// What the client's log lines show of the traffic: never a password nor a session id.
#pragma once

#include <string>

class LogRedaction
{
public:
    // A request frame with the values of "sid", "pwd" and "password" removed (names and "=" stay).
    static std::string frame(const std::string& text);
    // A received text with the value of every member whose parsed name is a secret's (a session id or a
    // password, in any case, however the name is escaped in the text) removed, also inside JSON carried
    // as text. A text meant as JSON that cannot be read (malformed, or nested deeper than the cap) is
    // shown without its content; in any other text nothing after a secret's name is shown.
    static std::string received(const std::string& text);
};
