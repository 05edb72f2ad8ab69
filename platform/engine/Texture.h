// Pictures by path: their pixel size read from the file header, shared through the texture cache.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <map>
#include <string>

namespace engine
{

class Texture2D : public Ref
{
public:
    // `path` as the caller named it; `fullPath` empty for a missing or unreadable picture, which is drawn
    // as a placeholder of a fixed size.
    Texture2D(std::string path, std::string fullPath, int width, int height);

    const std::string& getPath() const { return path_; }
    const std::string& getFullPath() const { return fullPath_; }
    bool isPlaceholder() const { return fullPath_.empty(); }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

    // A renderer may hang its own data on a texture (its GPU texture); the texture owns nothing of it.
    void* rendererData = nullptr;

    static constexpr int kPlaceholderSize = 64;

private:
    std::string path_;
    std::string fullPath_;
    int width_;
    int height_;
};

// Reads the pixel size of a PNG or JPEG file from its header; false when it is neither or is broken.
bool readImageSize(const std::string& fullPath, int& width, int& height);

class TextureCache
{
public:
    static TextureCache* getInstance();

    // Never null: a missing or broken picture, or one larger than kMaxPictureSide, gives a placeholder
    // texture and one log line per path.
    Texture2D* addImage(const std::string& path);
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

private:
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

} // namespace engine
