// The picture server's two addresses. Their query values go in as they are, as the server reads them,
// except for the bytes an address cannot hold as themselves (a blank, "#", "%", and every byte above
// 0x7E), which are written as "%XX". A value that a query cannot carry at all ("&" would end its pair, a
// control character) gives no address: it is logged (without the value) and nothing is fetched or sent.
#pragma once

#include <string>

class PictureAddress
{
public:
    // Where the picture stored under `fileName` is fetched: "/icon?id="; empty when the name cannot be
    // carried.
    static std::string download(const std::string& fileName);
    // Where a user's picture is sent: "/upload?account=&password="; empty when either value cannot be
    // carried. The address carries the password: it is never logged.
    static std::string upload(const std::string& account, const std::string& password);

    // `value` as a query value: the bytes above escaped; false (and `out` unchanged) when it cannot be
    // carried.
    static bool appendValue(std::string& out, const std::string& value);
};
