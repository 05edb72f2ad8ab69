// Textures and the texture cache; the pixel size comes from the PNG or JPEG header, and a picture too large
// to decode is never handed on.
#include "engine/Texture.h"

#include "engine/FileUtils.h"
#include "engine/ImageInfo.h"
#include "engine/Log.h"

#include <optional>

namespace engine
{

// Creates textures from picture headers and keeps them by path. addImage looks in the cache first,
// then finds the file, reads its size and stores a new texture, so a later call with the same path
// returns the same object. A failed lookup, header read or size check leads to a placeholder,
// which is cached like a real picture.
Texture2D::Texture2D(std::string path, std::string fullPath, int width, int height)
    : path_(std::move(path)), fullPath_(std::move(fullPath)), width_(width), height_(height)
{
}

bool readImageSize(const std::string& fullPath, int& width, int& height)
{
    std::optional<ImageInfo> info = readImageInfo(fullPath);
    if (!info)
        return false;
    width = info->width;
    height = info->height;
    return true;
}

TextureCache* TextureCache::getInstance()
{
    static TextureCache instance;
    return &instance;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (auto it = textures_.find(path); it != textures_.end())
        return it->second.get();
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    int w = 0, h = 0;
    std::optional<ImageInfo> info;
    if (full.empty())
        log("TextureCache: picture not found: %s", path.c_str());
    else if (!(info = readImageInfo(full)))
    {
        log("TextureCache: not a readable PNG or JPEG picture: %s", full.c_str());
        // Clearing the full path marks failure: it leads to the placeholder size below, and
        // isPlaceholder tests for it.
        full.clear();
    }
    else if (!isWithinPictureLimit(*info))
    {
        // Never decoded: a placeholder in its place.
        log("TextureCache: picture too large to show (%d x %d, at most %d x %d): %s", info->width, info->height,
            kMaxPictureSide, kMaxPictureSide, full.c_str());
        full.clear();
    }
    else
    {
        w = info->width;
        h = info->height;
    }
    if (full.empty())
        w = h = Texture2D::kPlaceholderSize;
    auto* texture = new Texture2D(path, full, w, h);
    // adopt takes over the reference that new gave, so no extra one is counted.
    textures_[path] = RefPtr<Texture2D>::adopt(texture); // the cache holds it
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const
{
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path)
{
    // This also forgets a cached placeholder, so the next addImage looks for the file again.
    textures_.erase(path);
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
}

} // namespace engine
