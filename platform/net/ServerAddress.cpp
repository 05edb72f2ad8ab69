// The game server's address.
#include "net/ServerAddress.h"

namespace net
{

namespace
{
std::string& url()
{
    static std::string value = "ws://127.0.0.1:10000";
    return value;
}
} // namespace

const std::string& gameServerUrl()
{
    return url();
}

void setGameServerUrl(const std::string& value)
{
    url() = value;
}

} // namespace net
