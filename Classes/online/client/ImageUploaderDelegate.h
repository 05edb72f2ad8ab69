// Told when a picture upload has ended, with the name the picture server keeps it under.
#pragma once

class ImageUploader;

class ImageUploaderDelegate
{
public:
    virtual void uploaderImageDone(bool ok, const char* fileName, ImageUploader* uploader) = 0;

protected:
    // A receiver that goes away is no longer told of the uploads it started.
    ~ImageUploaderDelegate();
};
