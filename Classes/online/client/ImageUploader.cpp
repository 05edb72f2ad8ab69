// Sending the user's picture to the picture server.
#include "online/client/ImageUploader.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "net/HttpClient.h"
#include "net/JsonText.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace
{
// The uploads under way, so that a receiver that goes away can be taken off them.
// Never destroyed: a receiver may go away while the program ends.
std::vector<ImageUploader*>& running()
{
    // Entries are plain pointers that own nothing. start adds one once its request has been sent,
    // and imageCallback or the destructor takes it out, so no entry outlives its uploader.
    static auto* uploads = new std::vector<ImageUploader*>();
    return *uploads;
}
} // namespace

// The uploads themselves run on to their end; only their pointer back to this receiver is cleared,
// so imageCallback cannot call into a destroyed object.
ImageUploaderDelegate::~ImageUploaderDelegate()
{
    ImageUploader::removeDelegate(this);
}

// Takes over a newly made uploader, which is null when the allocation failed. The receiver must
// already be set, because initWithUrlAndName sends the request. On success the uploader is
// autoreleased and also holds itself through runningHold_, a cycle that imageCallback breaks.
ImageUploader* ImageUploader::start(ImageUploader* uploader, const char* url, const char* path, const char* fileName)
{
    if (uploader && uploader->initWithUrlAndName(url, path, fileName))
    {
        uploader->autorelease();
        // The running request holds it until the answer has been reported.
        uploader->runningHold_ = uploader;
        running().push_back(uploader);
        return uploader;
    }
    // Reached with null, where delete does nothing, or after an empty address, when request_ is
    // still 0 and the destructor has nothing to cancel.
    delete uploader;
    return nullptr;
}

ImageUploader* ImageUploader::createWithUrlAndName(const char* url, const char* path, const char* fileName,
                                                   ImageUploaderDelegate* receiver)
{
    ImageUploader* uploader = new (std::nothrow) ImageUploader();
    if (uploader)
        uploader->delegate_ = receiver;
    return start(uploader, url, path, fileName);
}

// delegate_ stays null here, and that is what makes imageCallback turn to the listener.
ImageUploader* ImageUploader::createWithUrlAndName(const char* url, const char* path, const char* fileName,
                                                   Listener listener)
{
    ImageUploader* uploader = new (std::nothrow) ImageUploader();
    if (uploader)
        uploader->onListener_ = std::move(listener);
    return start(uploader, url, path, fileName);
}

ImageUploader::~ImageUploader()
{
    // The request's callback holds a bare this, so an unanswered request must not outlive the
    // uploader.
    if (request_ != 0)
        net::HttpClient::getInstance()->cancel(request_);
    auto& uploads = running();
    uploads.erase(std::remove(uploads.begin(), uploads.end(), this), uploads.end());
}

void ImageUploader::removeDelegate(ImageUploaderDelegate* receiver)
{
    for (ImageUploader* uploader : running())
        if (uploader->delegate_ == receiver)
            uploader->delegate_ = nullptr;
}

// The file's bytes are copied unchanged between a fixed head of 137 bytes and a tail of 45, so a
// 1000-byte picture gives a body of 1182. The part is labelled test.jpg and image/jpeg whatever
// the file is.
std::string ImageUploader::multipartBody(const std::string& fileBytes)
{
    static const std::string head = std::string("\r\n--") + kBoundary +
                                    "\r\n"
                                    "Content-Disposition: form-data; name=\"logo\"; filename=\"test.jpg\"\r\n"
                                    "Content-Type: image/jpeg\r\n\r\n";
    static const std::string tail = std::string("\r\n--") + kBoundary + "--\r\n";
    std::string body;
    body.reserve(head.size() + fileBytes.size() + tail.size());
    body += head;
    body += fileBytes;
    body += tail;
    return body;
}

// An empty address is the one thing that makes this return false. When path resolves to no file,
// the request still goes out with an empty part, 182 bytes in all.
bool ImageUploader::initWithUrlAndName(const char* url, const char* path, const char* fileName)
{
    url_ = url ? url : "";
    fileName_ = fileName ? fileName : "";
    if (fileName_.size() > 25)
        engine::log("%s", fileName_.c_str());
    if (url_.empty())
        return false;

    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path ? path : "");
    std::vector<uint8_t> data;
    if (!fullPath.empty())
        data = files->getDataFromFile(fullPath);
    std::string bytes(data.begin(), data.end());
    engine::log("<%s> fullPath:%s", logTag_.c_str(), fullPath.c_str());
    engine::log("<%s> isFileExist:%d", logTag_.c_str(), fullPath.empty() ? 0 : 1);
    engine::log("<%s> up load:%d", logTag_.c_str(), static_cast<int>(bytes.size()));
    engine::log("<%s> up load:%s", logTag_.c_str(), bytes.c_str());

    net::HttpRequest request;
    request.url = url_;
    request.type = net::HttpRequest::Type::POST;
    // The header has to name the same boundary that multipartBody writes; in the body each
    // delimiter puts two more dashes in front of it.
    request.headers.push_back(std::string("Content-Type: multipart/form-data; boundary=") + kBoundary);
    request.body = multipartBody(bytes);
    request.tag = kTag;
    request.callback = [this](const net::HttpResponse& response) { imageCallback(response); };
    request_ = net::HttpClient::getInstance()->send(std::move(request));
    return true;
}

void ImageUploader::imageCallback(const net::HttpResponse& response)
{
    // Zero marks the request as ended, so the destructor, which may run from the reset at the end,
    // does not cancel it.
    request_ = 0;
    bool ok = false;
    if (response.status != 200 || !response.succeeded)
        engine::log("(%s, %d) server return %d", "ImageUploader.cpp", __LINE__, response.status);
    else
    {
        engine::log("Response: %s", response.body.c_str());
        // An answer of {"code":0,"result":{"filename":"a.jpg"}} reports true with a.jpg, while
        // {"code":1} reports false with the name the caller passed, since fileName_ is replaced
        // only on success.
        rapidjson::Document doc;
        if (net::parseJson(doc, response.body) && doc.IsObject())
        {
            const rapidjson::Value& root = doc;
            auto code = root.FindMember("code");
            if (code != root.MemberEnd() && code->value.IsInt())
            {
                engine::log("code:%d", code->value.GetInt());
                auto result = root.FindMember("result");
                if (code->value.GetInt() == 0 && result != root.MemberEnd() && result->value.IsObject())
                {
                    auto name = result->value.FindMember("filename");
                    if (name != result->value.MemberEnd() && name->value.IsString())
                    {
                        // Only an answer that names the stored picture is a success: a refused upload
                        // must not leave every such user with one shared name.
                        fileName_.assign(name->value.GetString(), name->value.GetStringLength());
                        engine::log("%s", fileName_.c_str());
                        ok = true;
                    }
                }
            }
        }
    }
    auto& uploads = running();
    uploads.erase(std::remove(uploads.begin(), uploads.end(), this), uploads.end());
    // The receiver comes first. Without one, either never given or withdrawn by removeDelegate,
    // the listener is called if it was set.
    if (delegate_)
    {
        engine::log("_delegate != nullptr:");
        delegate_->uploaderImageDone(ok, fileName_.c_str(), this);
    }
    else
    {
        engine::log("onListener != nullptr:");
        if (onListener_)
            onListener_(ok, fileName_.c_str(), this);
    }
    runningHold_.reset(); // may destroy this uploader: nothing after it
}
