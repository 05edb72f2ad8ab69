// The game server's address: built in, replaced by --server URL.
#pragma once

#include <string>

namespace net
{

const std::string& gameServerUrl();
void setGameServerUrl(const std::string& url);

} // namespace net
