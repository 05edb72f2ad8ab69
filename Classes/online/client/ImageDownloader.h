// One HTTP GET of one user picture, written into the pictures folder when it is a real picture.
#pragma once

#include "engine/Ref.h"
#include "online/client/ImageDownloaderDelegate.h"

#include <cstdint>
#include <string>

namespace net
{
struct HttpResponse;
}

class ImageDownloader : public engine::Ref
{
public:
    // Starts the download; null when it cannot start (an empty address, a name that is not plain).
    static ImageDownloader* createWithUrlAndName(const char* url, const char* fileName,
                                                 ImageDownloaderDelegate* receiver);
    ~ImageDownloader() override;

    virtual bool initWithUrlAndName(const char* url, const char* fileName, ImageDownloaderDelegate* receiver);

private:
    ImageDownloader() = default;
    void onResponse(const net::HttpResponse& response);
    // Writes the picture beside its final name first, so that a broken write leaves nothing under it.
    bool store(const std::string& body, const std::string& path);

    std::string url_;
    std::string fileName_;
    ImageDownloaderDelegate* receiver_ = nullptr;
    uint64_t request_ = 0;
};
