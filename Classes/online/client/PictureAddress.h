// The picture server's two addresses, with their query values percent-encoded as the game server's are.
#pragma once

#include <string>

class PictureAddress
{
public:
    // Where the picture stored under `fileName` is fetched: "/icon?id=".
    static std::string download(const std::string& fileName);
    // Where a user's picture is sent: "/upload?account=&password=". The address carries the password: it
    // is never logged.
    static std::string upload(const std::string& account, const std::string& password);
};
