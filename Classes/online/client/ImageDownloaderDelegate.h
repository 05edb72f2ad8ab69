// Told when one picture download has ended.
#pragma once

class ImageDownloader;

class ImageDownloaderDelegate
{
public:
    virtual void downloadImageDone(bool ok, const char* fileName, const char* url, ImageDownloader* downloader) = 0;

protected:
    ~ImageDownloaderDelegate() = default;
};
