// The picture server's addresses.
#include "online/client/PictureAddress.h"

#include "engine/Log.h"
#include "net/Endpoints.h"
#include "online/client/ParamText.h"

bool PictureAddress::appendValue(std::string& out, const std::string& value)
{
    // Tested before the first byte is written, which is what leaves `out` unchanged on a refusal.
    if (ParamText::uncarried(value))
        return false;
    static const char* kHex = "0123456789ABCDEF";
    for (char c : value)
    {
        const auto byte = static_cast<unsigned char>(c);
        // "%" too: a name holding "%20" would otherwise reach the server as one holding a blank.
        if (byte == ' ' || byte == '#' || byte == '%' || byte > 0x7E)
        {
            // The high four bits come first, then the low four: a blank (0x20) becomes "%20", the
            // byte 0xC3 becomes "%C3".
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
        else
            out += c;
    }
    return true;
}

std::string PictureAddress::download(const std::string& fileName)
{
    std::string url = net::Endpoints::pictureServer() + "/icon?id=";
    if (appendValue(url, fileName))
        return url;
    engine::log("PictureAddress: the picture name holds %s, which an address cannot carry; it is not fetched",
                ParamText::describe(ParamText::uncarried(fileName).value_or(0)).c_str());
    return {};
}

std::string PictureAddress::upload(const std::string& account, const std::string& password)
{
    std::string url = net::Endpoints::pictureServer() + "/upload?account=";
    // Kept because the log below needs to know which of the two values failed. When the account
    // fails, the password is not looked at, so the account is named even if both are bad.
    const bool accountCarried = appendValue(url, account);
    // Added directly, since appendValue() would refuse the "&" that separates the pairs.
    url += "&password=";
    if (accountCarried && appendValue(url, password))
        return url;
    engine::log("PictureAddress: the %s holds %s, which an address cannot carry; no picture is sent",
                accountCarried ? "password" : "account",
                ParamText::describe(ParamText::uncarried(accountCarried ? password : account).value_or(0)).c_str());
    return {};
}
