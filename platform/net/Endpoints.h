// The addresses of the game server and the picture server; the program's options replace the built-in ones.
#pragma once

#include <string>

namespace net
{

class Endpoints
{
public:
    static constexpr const char* kGameServer = "ws://127.0.0.1:10000";
    static constexpr const char* kPictureServer = "http://127.0.0.1:15001";

    static const std::string& gameServer();
    static const std::string& pictureServer();
    // An empty text brings back the built-in address.
    static void setGameServer(const std::string& url);
    static void setPictureServer(const std::string& url);
};

} // namespace net
