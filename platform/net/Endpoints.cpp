// The server addresses in use.
#include "net/Endpoints.h"

namespace net
{
namespace
{
// Keeps each address in a function-local static, set to the built-in value on first use. Getters
// return references to these strings, so a reference kept by a caller shows later changes by the
// setters.
std::string& game()
{
    static std::string url = Endpoints::kGameServer;
    return url;
}
std::string& pictures()
{
    static std::string url = Endpoints::kPictureServer;
    return url;
}
} // namespace

const std::string& Endpoints::gameServer()
{
    return game();
}

const std::string& Endpoints::pictureServer()
{
    return pictures();
}

void Endpoints::setGameServer(const std::string& url)
{
    game() = url.empty() ? kGameServer : url;
}

void Endpoints::setPictureServer(const std::string& url)
{
    pictures() = url.empty() ? kPictureServer : url;
}

} // namespace net
