// Reading server addresses.
#include "net/ServerAddress.h"

namespace net
{

// Cuts the text after the scheme into an authority and a target, then splits the port off the
// authority at its last colon. Fields of out are written along the way, so a false return can
// leave some changed.
bool parseServerAddress(const std::string& url, const std::string& scheme, ServerAddress& out)
{
    if (url.compare(0, scheme.size(), scheme) != 0)
        return false;
    std::string rest = url.substr(scheme.size());
    size_t end = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, end);
    // A query without a path gets a slash: "h?a=1#b" yields "/?a=1#b", which the fragment cut
    // shortens to "/?a=1".
    if (end != std::string::npos)
        out.target = rest[end] == '/' ? rest.substr(end) : "/" + rest.substr(end);
    out.target = out.target.substr(0, out.target.find('#'));
    if (out.target.empty())
        out.target = "/";
    if (authority.find('@') != std::string::npos)
        return false;
    size_t colon = authority.rfind(':');
    if (colon != std::string::npos)
    {
        out.port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
        if (out.port.empty() || out.port.size() > 5 || out.port.find_first_not_of("0123456789") != std::string::npos)
            return false;
    }
    out.host = authority;
    return !out.host.empty();
}

} // namespace net
