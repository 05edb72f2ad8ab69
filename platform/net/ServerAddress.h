// Reading a server address ("ws://" or "http://" HOST[:PORT][/path][?query]) into what a connection needs.
#pragma once

#include <string>

namespace net
{

struct ServerAddress
{
    std::string host;
    std::string port = "80";
    // The path and query, "/" when the address has none; a fragment is not part of it.
    std::string target = "/";
};

// False for another scheme, no host, a user part or a port that is not a number of at most 5 digits.
bool parseServerAddress(const std::string& url, const std::string& scheme, ServerAddress& out);

} // namespace net
