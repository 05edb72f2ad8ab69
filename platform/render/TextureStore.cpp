// Decoding pictures into renderer textures; the engine texture carries the key of its picture.
#include "render/TextureStore.h"

#include "engine/ImageInfo.h"
#include "engine/Log.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <set>
#include <string>

namespace render
{
namespace
{
// Keys are handed out once per engine texture and shared by every store: an engine texture that goes
// away and a new one at the same address never share a picture, since the new one starts without a key.
uintptr_t gNextKey = 1;

bool isOpaque(SDL_Surface* surface)
{
    if (SDL_LockSurface(surface) != 0)
        return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y)
    {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
        {
            if ((row[x] >> 24) != 0xFF)
            {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}
} // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, bool keepPixels) : renderer_(renderer), keepPixels_(keepPixels) {}

TextureStore::~TextureStore()
{
    for (auto& [key, entry] : entries_)
        release(entry);
}

void TextureStore::release(Entry& entry)
{
    if (entry.image.texture)
        SDL_DestroyTexture(entry.image.texture);
    if (entry.image.pixels)
        SDL_FreeSurface(entry.image.pixels);
    entry.image = Image{};
}

SDL_Surface* TextureStore::loadSurface(const std::string& fullPath, std::string& error)
{
    // The header first: a small file may declare a picture far too large to decode.
    const std::optional<engine::ImageInfo> info = engine::readImageInfo(fullPath);
    if (!info)
    {
        error = "not a readable PNG or JPEG picture";
        return nullptr;
    }
    if (!engine::isWithinPictureLimit(*info))
    {
        error = "too large to decode (" + std::to_string(info->width) + " x " + std::to_string(info->height) + ")";
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded)
    {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb)
        error = SDL_GetError();
    return argb;
}

const TextureStore::Image& TextureStore::get(engine::Texture2D* texture)
{
    auto key = reinterpret_cast<uintptr_t>(texture->rendererData);
    if (key == 0)
    {
        key = gNextKey++;
        texture->rendererData = reinterpret_cast<void*>(key);
    }
    auto it = entries_.find(key);
    if (it != entries_.end())
    {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    Entry& entry = entries_[key];
    entry.lastUsed = frame_;
    entry.image.width = texture->getPixelsWide();
    entry.image.height = texture->getPixelsHigh();
    // The engine has already reported a missing picture.
    if (texture->isPlaceholder())
        return entry.image;
    std::string error;
    SDL_Surface* surface = loadSurface(texture->getFullPath(), error);
    SDL_Texture* gpu = nullptr;
    if (surface)
    {
        gpu = SDL_CreateTextureFromSurface(renderer_, surface);
        if (!gpu)
            error = SDL_GetError();
    }
    if (!gpu)
    {
        // Once per file for the whole run, however many textures or frames show it.
        static std::set<std::string> reported;
        if (reported.insert(texture->getFullPath()).second)
            engine::log("render: cannot draw the picture %s (%s); showing a placeholder", texture->getPath().c_str(),
                        error.c_str());
        if (surface)
            SDL_FreeSurface(surface);
        return entry.image;
    }
    entry.image.texture = gpu;
    entry.image.width = surface->w;
    entry.image.height = surface->h;
    entry.image.opaque = isOpaque(surface);
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    if (keepPixels_)
        entry.image.pixels = surface;
    else
        SDL_FreeSurface(surface);
    return entry.image;
}

void TextureStore::endFrame()
{
    ++frame_;
    if (frame_ % 60 != 0)
        return;
    for (auto it = entries_.begin(); it != entries_.end();)
    {
        if (it->second.lastUsed + kKeepFrames < frame_)
        {
            release(it->second);
            it = entries_.erase(it);
        }
        else
            ++it;
    }
}

} // namespace render
