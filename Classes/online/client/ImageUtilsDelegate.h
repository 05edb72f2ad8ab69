// Told of every picture the download queue has fetched or failed to fetch; it picks its own by name.
#pragma once

class ImageUtilsDelegate
{
public:
    virtual void imageDownloadDone(const char* fileName, bool ok) = 0;

protected:
    ~ImageUtilsDelegate() = default;
};
