// The one download queue of user pictures: one download per file name at a time, every listener told of
// every picture that arrives or fails.
#pragma once

#include "engine/Ref.h"
#include "online/client/ImageDownloader.h"
#include "online/client/ImageDownloaderDelegate.h"
#include "online/client/ImageUtilsDelegate.h"

#include <string>
#include <vector>

class ImageUtils : public engine::Ref, public ImageDownloaderDelegate
{
public:
    static ImageUtils* getInstance();

    // The picture's path in the pictures folder; empty for a name that is not plain.
    std::string getFullNameImage(const char* fileName);
    bool getImageFileExistWithName(const char* fileName);
    void donwloadImage(const char* url, const char* fileName);
    void addImageDelegate(ImageUtilsDelegate* delegate);
    void removeImageDelegate(ImageUtilsDelegate* delegate);
    void callBack(const char* fileName, bool ok);

    void downloadImageDone(bool ok, const char* fileName, const char* url, ImageDownloader* downloader) override;

    // For tests and the driver.
    const std::vector<std::string>& pendingNames() const { return pending_; }
    size_t listenerCount() const { return listeners_.size(); }

private:
    ImageUtils() = default;

    std::vector<ImageUtilsDelegate*> listeners_;
    std::vector<std::string> pending_;
    std::vector<engine::RefPtr<ImageDownloader>> running_;
};
