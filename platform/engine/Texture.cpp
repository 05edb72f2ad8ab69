// Textures and the texture cache; the pixel size comes from the PNG or JPEG header.
#include "engine/Texture.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cstdio>
#include <cstring>

namespace engine
{

Texture2D::Texture2D(std::string path, std::string fullPath, int width, int height)
    : path_(std::move(path)), fullPath_(std::move(fullPath)), width_(width), height_(height)
{
}

namespace
{
bool readPngSize(FILE* f, int& width, int& height)
{
    unsigned char h[24];
    if (std::fread(h, 1, sizeof h, f) != sizeof h)
        return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0)
        return false;
    width = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
    height = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
    return width > 0 && height > 0;
}

bool readJpegSize(FILE* f, int& width, int& height)
{
    if (std::fgetc(f) != 0xFF || std::fgetc(f) != 0xD8)
        return false;
    for (;;)
    {
        int c = std::fgetc(f);
        while (c == 0xFF)
            c = std::fgetc(f);
        if (c == EOF)
            return false;
        int marker = c;
        int hi = std::fgetc(f), lo = std::fgetc(f);
        if (hi == EOF || lo == EOF)
            return false;
        int length = (hi << 8) | lo;
        if (length < 2)
            return false;
        bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
        {
            unsigned char b[5];
            if (std::fread(b, 1, 5, f) != 5)
                return false;
            height = (b[1] << 8) | b[2];
            width = (b[3] << 8) | b[4];
            return width > 0 && height > 0;
        }
        if (std::fseek(f, length - 2, SEEK_CUR) != 0)
            return false;
    }
}
} // namespace

bool readImageSize(const std::string& fullPath, int& width, int& height)
{
    FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f)
        return false;
    bool ok = readPngSize(f, width, height);
    if (!ok)
    {
        std::rewind(f);
        ok = readJpegSize(f, width, height);
    }
    std::fclose(f);
    return ok;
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
    if (full.empty())
        log("TextureCache: picture not found: %s", path.c_str());
    else if (!readImageSize(full, w, h))
    {
        log("TextureCache: not a readable PNG or JPEG picture: %s", full.c_str());
        full.clear();
    }
    if (full.empty())
        w = h = Texture2D::kPlaceholderSize;
    auto* texture = new Texture2D(path, full, w, h);
    textures_[path] = texture;
    texture->release(); // the cache's RefPtr holds it
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const
{
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path)
{
    textures_.erase(path);
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
}

} // namespace engine
