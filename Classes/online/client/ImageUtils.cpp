// The download queue of user pictures.
#include "online/client/ImageUtils.h"

#include "core/UserPictures.h"
#include "engine/Log.h"
#include "online/client/ImageDownloader.h"

#include <algorithm>

ImageUtils* ImageUtils::getInstance()
{
    // Made once and kept for the whole run.
    static ImageUtils* instance = new ImageUtils();
    return instance;
}

std::string ImageUtils::getFullNameImage(const char* fileName)
{
    return UserPictures::pathOf(fileName ? fileName : "");
}

bool ImageUtils::getImageFileExistWithName(const char* fileName)
{
    // A file that cannot be drawn (kept by an earlier run) counts as absent, so that it is fetched again.
    return UserPictures::hasDrawable(fileName ? fileName : "");
}

void ImageUtils::donwloadImage(const char* url, const char* fileName)
{
    engine::log("ImageUtils ===>> donwloadImage");
    std::string name = fileName ? fileName : "";
    if (!UserPictures::isPlainFileName(name))
    {
        engine::log("ImageUtils: the picture name is not a plain file name; nothing is fetched");
        return;
    }
    if (std::find(pending_.begin(), pending_.end(), name) != pending_.end())
        return;
    pending_.push_back(name);
    ImageDownloader* downloader = ImageDownloader::createWithUrlAndName(url, name.c_str(), this);
    if (!downloader)
    {
        pending_.erase(std::find(pending_.begin(), pending_.end(), name));
        return;
    }
    running_.emplace_back(downloader);
}

void ImageUtils::addImageDelegate(ImageUtilsDelegate* delegate)
{
    if (delegate && std::find(listeners_.begin(), listeners_.end(), delegate) == listeners_.end())
        listeners_.push_back(delegate);
}

void ImageUtils::removeImageDelegate(ImageUtilsDelegate* delegate)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), delegate), listeners_.end());
}

void ImageUtils::callBack(const char* fileName, bool ok)
{
    std::string name = fileName ? fileName : "";
    auto it = std::find(pending_.begin(), pending_.end(), name);
    if (it != pending_.end())
        pending_.erase(it);
    // A listener may go away while others are told (a screen that closes on its picture): each is told
    // only while it is still registered.
    std::vector<ImageUtilsDelegate*> listeners = listeners_;
    for (ImageUtilsDelegate* listener : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->imageDownloadDone(name.c_str(), ok);
}

void ImageUtils::downloadImageDone(bool ok, const char* fileName, const char*, ImageDownloader* downloader)
{
    callBack(fileName, ok);
    auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& d) { return d.get() == downloader; });
    if (it != running_.end())
        running_.erase(it);
}
