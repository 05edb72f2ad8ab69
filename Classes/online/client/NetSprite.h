// A sprite that shows a default picture until the user's picture is in the pictures folder, then that
// picture, every picture stretched to one display size when one is set.
#pragma once

#include "engine/Sprite.h"
#include "online/client/ImageUtilsDelegate.h"

#include <string>

class NetSprite : public engine::Sprite, public ImageUtilsDelegate
{
public:
    // Null when the default picture cannot be read.
    static NetSprite* create(std::string path);
    ~NetSprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& path);

    void setImageContentSize(const engine::Size& size);
    void setFullImageUrl(const std::string& url, const std::string& fileName);
    void imageDownloadDone(const char* fileName, bool ok) override;
    void resumeDefaultImage();
    void setTextureWithFilePath(const std::string& path, bool unused = false);
    // The picture's path in the pictures folder; empty for a name that is not plain.
    std::string getFullImagePath(const std::string& fileName);

    bool isShowingDefault() const { return showingDefault_; }
    const std::string& getWantedFileName() const { return wantedFileName_; }
    const std::string& getDefaultImagePath() const { return defaultPath_; }
    const engine::Size& getImageContentSize() const { return displaySize_; }

protected:
    NetSprite() = default;

private:
    std::string logTag_ = "NetSprite";
    std::string defaultPath_;
    engine::Size displaySize_;
    bool showingDefault_ = true;
    std::string wantedFileName_;
};
