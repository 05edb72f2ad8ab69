// One multipart HTTP POST of the user's picture to the picture server, reported to a receiver or a
// function with the name the server keeps it under.
#pragma once

#include "engine/Ref.h"
#include "online/client/ImageUploaderDelegate.h"

#include <cstdint>
#include <functional>
#include <string>

namespace net
{
struct HttpResponse;
}

class ImageUploader : public engine::Ref
{
public:
    using Listener = std::function<void(bool ok, const char* fileName, ImageUploader* uploader)>;

    static constexpr const char* kBoundary = "----WebKitFormBoundary7MA4YWxkTrZu0gW";
    static constexpr const char* kTag = "UPLOAD FILE";

    // Starts the upload of the picture file at `path`; null when it cannot start (an empty address).
    static ImageUploader* createWithUrlAndName(const char* url, const char* path, const char* fileName,
                                               ImageUploaderDelegate* receiver);
    static ImageUploader* createWithUrlAndName(const char* url, const char* path, const char* fileName,
                                               Listener listener);
    ~ImageUploader() override;

    virtual bool initWithUrlAndName(const char* url, const char* path, const char* fileName);

    // The receiver is told of none of its running uploads any more (a screen that goes away).
    static void removeDelegate(ImageUploaderDelegate* receiver);

    // The request body for the file's bytes: the bytes as the one part "logo", 182 bytes more than them.
    static std::string multipartBody(const std::string& fileBytes);

private:
    ImageUploader() = default;
    static ImageUploader* start(ImageUploader* uploader, const char* url, const char* path, const char* fileName);
    void imageCallback(const net::HttpResponse& response);

    Listener onListener_;
    ImageUploaderDelegate* delegate_ = nullptr;
    std::string url_;
    std::string fileName_;
    std::string logTag_ = "ImageUploader";
    uint64_t request_ = 0;
    // The running request's hold on this uploader, from the start until the answer has been reported.
    engine::RefPtr<ImageUploader> runningHold_;
};
