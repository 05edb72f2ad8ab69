// Reading a game request frame.
#include "Envelope.h"

#include "net/PairText.h"

#include <charconv>

namespace standin
{

namespace
{

// Takes a request frame apart into named values and picks out the numbers and the session that the
// server needs to route and answer it. Parsing does not stop at a faulty pair: the first fault is
// kept as text while the remaining pairs are still read. Escapes are decoded for control words and
// for the names compared when a frame is blanked, not for the values of a request.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Clears out first, so in must not view the same string. On false, out holds the part decoded so
// far.
bool percentDecode(std::string_view in, std::string& out)
{
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i)
    {
        if (in[i] != '%')
        {
            out += in[i];
            continue;
        }
        // A missing digit counts as a bad one, so "%4" at the end fails without reading past it.
        // "%4a" gives 4 * 16 + 10 = 74, and the loop then skips both digits.
        int hi = i + 1 < in.size() ? hexDigit(in[i + 1]) : -1;
        int lo = i + 2 < in.size() ? hexDigit(in[i + 2]) : -1;
        if (hi < 0 || lo < 0)
            return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    // Overflow sets ec, so "2147483648" is refused; "12x" is refused because reading stops at the
    // "x".
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

const std::string* Request::find(const std::string& name) const
{
    auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
}

Request parseRequest(std::string_view frame)
{
    Request r;
    constexpr std::string_view kPrefix = "?d=";
    if (frame.substr(0, kPrefix.size()) != kPrefix)
    {
        r.fault = "not a request envelope";
        return r;
    }
    std::string_view rest = frame.substr(kPrefix.size());
    while (true)
    {
        size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        size_t eq = pair.find('=');
        std::string name, value;
        if (eq == std::string_view::npos)
        {
            // An empty pair ends up here too, as after the last "&" of "a=1&".
            if (r.fault.empty())
                r.fault = "a pair without \"=\"";
        }
        else
        {
            // Names and values are taken as they were sent: the devices escape nothing.
            name = pair.substr(0, eq);
            value = pair.substr(eq + 1);
            if (r.values.count(name) != 0)
            {
                // A second pair of the same name would let one value overrule another.
                if (r.fault.empty())
                    r.fault = "\"" + name + "\" given twice";
            }
            else
                r.values.emplace(std::move(name), std::move(value));
        }
        if (amp == std::string_view::npos)
            break;
        rest = rest.substr(amp + 1);
    }
    if (const auto* v = r.find("MsgId"))
        r.msgId = parseInt(*v);
    if (const auto* v = r.find("ActionId"))
        r.actionId = parseInt(*v);
    // An unreadable uid becomes 0, which GameServer::hasSession() accepts for no connection.
    if (const auto* v = r.find("uid"))
        r.uid = parseInt(*v).value_or(0);
    if (const auto* v = r.find("sid"))
        r.sid = *v;
    if (r.fault.empty() && !r.msgId)
        r.fault = "no MsgId";
    if (r.fault.empty() && !r.actionId)
        r.fault = "no ActionId";
    return r;
}

std::string redactFrame(std::string_view frame)
{
    // By the pairs and names as parseRequest reads them: the envelope's "?d=" is no part of the first
    // name, and "p%77d" is the password too.
    constexpr std::string_view kPrefix = "?d=";
    const bool envelope = frame.substr(0, kPrefix.size()) == kPrefix;
    std::string_view pairs = envelope ? frame.substr(kPrefix.size()) : frame;
    return (envelope ? std::string(kPrefix) : std::string()) +
           net::blankValues(pairs, {"pwd", "password", "sid"},
                            [](std::string_view raw, std::string& name) { return percentDecode(raw, name); });
}

} // namespace standin
