// The picture server's addresses.
#include "online/client/PictureAddress.h"

#include "net/Endpoints.h"
#include "online/client/ParamText.h"

std::string PictureAddress::download(const std::string& fileName)
{
    return net::Endpoints::pictureServer() + "/icon?id=" + ParamText::escape(fileName);
}

std::string PictureAddress::upload(const std::string& account, const std::string& password)
{
    return net::Endpoints::pictureServer() + "/upload?account=" + ParamText::escape(account) +
           "&password=" + ParamText::escape(password);
}
