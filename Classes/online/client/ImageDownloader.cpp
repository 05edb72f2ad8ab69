// Fetching one user picture.
#include "online/client/ImageDownloader.h"

#include "core/UserPictures.h"
#include "engine/FileUtils.h"
#include "engine/ImageInfo.h"
#include "engine/Log.h"
#include "net/HttpClient.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>

ImageDownloader* ImageDownloader::createWithUrlAndName(const char* url, const char* fileName,
                                                       ImageDownloaderDelegate* receiver)
{
    ImageDownloader* downloader = new (std::nothrow) ImageDownloader();
    if (downloader && downloader->initWithUrlAndName(url, fileName, receiver))
    {
        downloader->autorelease();
        return downloader;
    }
    delete downloader;
    return nullptr;
}

ImageDownloader::~ImageDownloader()
{
    if (request_ != 0)
        net::HttpClient::getInstance()->cancel(request_);
}

bool ImageDownloader::initWithUrlAndName(const char* url, const char* fileName, ImageDownloaderDelegate* receiver)
{
    url_ = url ? url : "";
    fileName_ = fileName ? fileName : "";
    receiver_ = receiver;
    if (url_.empty())
        return false;
    if (!UserPictures::isPlainFileName(fileName_))
    {
        engine::log("ImageDownloader: the picture name is not a plain file name; nothing is fetched");
        return false;
    }
    net::HttpRequest request;
    request.url = url_;
    request.type = net::HttpRequest::Type::GET;
    // The tag names the picture, so that a script can deliver this answer by its name.
    request.tag = fileName_;
    request.callback = [this](const net::HttpResponse& response) { onResponse(response); };
    request_ = net::HttpClient::getInstance()->send(std::move(request));
    return true;
}

void ImageDownloader::onResponse(const net::HttpResponse& response)
{
    request_ = 0;
    bool ok = false;
    if (response.status != 200 || !response.succeeded)
        engine::log("(%s, %d) server return %d", "ImageDownloader.cpp", __LINE__, response.status);
    else
    {
        std::string path = UserPictures::pathOf(fileName_);
        engine::log("path: %s", path.c_str());
        if (response.body == "false")
            ok = false;
        else if (const auto info = engine::readImageInfo(reinterpret_cast<const unsigned char*>(response.body.data()),
                                                         response.body.size());
                 !info)
            engine::log("ImageDownloader: the answer is not a PNG or JPEG picture; nothing is kept");
        else if (!UserPictures::isDrawable(info))
            // A small file may claim a picture far too large to draw: kept, it would never be fetched again.
            engine::log("ImageDownloader: the picture is too large to show (%d x %d); nothing is kept", info->width,
                        info->height);
        else
            ok = store(response.body, path);
    }
    // The receiver may let this downloader go: nothing of it is touched after the call.
    if (receiver_)
        receiver_->downloadImageDone(ok, fileName_.c_str(), url_.c_str(), this);
}

bool ImageDownloader::store(const std::string& body, const std::string& path)
{
    namespace fs = std::filesystem;
    engine::FileUtils::getInstance()->createDirectory(UserPictures::directory());
    // A leading dot: no plain name can ever refer to a half-written file. Downloads are written one at a
    // time on the main thread, so one such name serves them all.
    std::string temp = UserPictures::directory() + ".download.part";
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out)
        {
            out.write(body.data(), static_cast<std::streamsize>(body.size()));
            out.close();
            written = !out.fail();
        }
    }
    std::error_code ec;
    if (written)
        fs::rename(temp, path, ec);
    if (!written || ec)
    {
        engine::log("ImageDownloader: the picture could not be written");
        fs::remove(temp, ec);
        return false;
    }
    return true;
}
