// Reading a game request frame: the envelope and its parameters, every name and value as it was sent (the
// devices write values unchanged, so a "%" is a plain character); and the control lines' escapes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace standin
{

// Decodes "%XX" escapes (hex, either case), as control lines and picture addresses write them; every other
// byte, "+" included, stays as it is. False for a "%" that is not followed by two hex digits.
bool percentDecode(std::string_view in, std::string& out);

// A decimal int32 with an optional "-", nothing else.
std::optional<int> parseInt(std::string_view text);

struct Request
{
    std::optional<int> msgId;
    std::optional<int> actionId;
    int uid = 0;
    std::string sid;
    // Every pair of the frame, envelope included, as sent.
    std::map<std::string, std::string> values;
    // Why the frame cannot be read as a request; empty when it can.
    std::string fault;

    const std::string* find(const std::string& name) const;
};

// "?d=MsgId=N&sign=&uid=U&st=st&sid=S&ActionId=A&name=value...": pairs split on "&", each on its first
// "=". MsgId and ActionId are read even when a later pair is faulty, so that the fault can be answered.
Request parseRequest(std::string_view frame);

// The frame with the values of "pwd", "password" and "sid" blanked, for the log.
std::string redactFrame(std::string_view frame);

} // namespace standin
