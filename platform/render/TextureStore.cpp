// Decoding pictures into renderer textures; the engine texture carries the key of its picture.
#include "render/TextureStore.h"

#include "engine/ImageInfo.h"
#include "engine/Log.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace render
{
namespace
{
// Keys are handed out once per engine texture and shared by every store: an engine texture that goes
// away and a new one at the same address never share a picture, since the new one starts without a key.
uintptr_t gNextKey = 1;

bool isOpaque(SDL_Surface* surface)
{
    // If the pixels cannot be read the answer is false, which only means that the picture is
    // treated as having transparency.
    if (SDL_LockSurface(surface) != 0)
        return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y)
    {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
        {
            // Expects 32-bit ARGB, as loadSurface and shrink produce, with alpha in the top byte.
            // One pixel below 255 settles the answer.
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
    // The textures belong to renderer_, so the store has to go before the renderer does.
    for (auto& [key, entry] : entries_)
        release(entry);
}

void TextureStore::release(Entry& entry)
{
    if (entry.image.texture)
        SDL_DestroyTexture(entry.image.texture);
    if (entry.image.pixels)
        SDL_FreeSurface(entry.image.pixels);
    // Only the image is reset. The path, the file stamp and lastUsed stay, so get() can decode
    // into the same entry again.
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
    // The declared size is checked before IMG_Load, which allocates memory for the whole picture.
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
    // One pixel format for all pictures lets isOpaque and shrink read pixels as 32-bit words. The
    // conversion makes its own copy, so the loaded surface is freed whether or not it succeeded;
    // the caller owns the result.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb)
        error = SDL_GetError();
    return argb;
}

namespace
{
// The file's size and change time, or a size of -1 when it cannot be read.
std::pair<int64_t, int64_t> fileStamp(const std::string& fullPath)
{
    struct stat info
    {
    };
    if (::stat(fullPath.c_str(), &info) != 0)
        return {-1, 0};
    // Seconds and nanoseconds are joined into one number, so two writes within the same second can
    // still be told apart.
    return {static_cast<int64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + static_cast<int64_t>(info.st_mtim.tv_nsec)};
}
} // namespace

float TextureStore::decodeScale(int width, int height, float neededScale)
{
    // Halves while the result still meets neededScale: for 0.3, 1 becomes 0.5 and stops there, as
    // 0.25 would be too small. The result is a power of two and at most 1, so 1 / scale is the
    // whole factor that shrink needs. For a neededScale of 0 the smallest side alone ends the
    // loop.
    int side = std::max(width, height);
    float scale = 1.0f;
    while (scale / 2 >= neededScale && static_cast<float>(side) * scale / 2 >= static_cast<float>(kMinDecodedSide))
        scale /= 2;
    return scale;
}

SDL_Surface* TextureStore::shrink(SDL_Surface* argb, int factor)
{
    // Rounded up so that the last pixels are not lost: a width of 5 by factor 2 gives 3 columns,
    // the last made from a single source column. The source surface stays with the caller.
    const int w = (argb->w + factor - 1) / factor, h = (argb->h + factor - 1) / factor;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    // Weighting by alpha keeps the hidden colour of transparent pixels out of the mean. An opaque
    // red pixel beside a transparent black one gives pure red at alpha 128, not dark red. 64 bits
    // are needed because large blocks would overflow 32.
    std::vector<uint64_t> sums(static_cast<size_t>(w) * 4); // alpha-weighted B, G, R, then alpha, per column
    // Blocks at the right and bottom edges hold fewer pixels, so alpha is divided by the real
    // count rather than by factor * factor.
    std::vector<uint32_t> counts(static_cast<size_t>(w));
    for (int by = 0; by < h; ++by)
    {
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        for (int y = by * factor; y < std::min(argb->h, (by + 1) * factor); ++y)
        {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                static_cast<ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
            {
                const uint32_t p = row[x], a = p >> 24;
                uint64_t* sum = &sums[static_cast<size_t>(x / factor) * 4];
                sum[0] += (p & 0xFF) * a;
                sum[1] += ((p >> 8) & 0xFF) * a;
                sum[2] += ((p >> 16) & 0xFF) * a;
                sum[3] += a;
                ++counts[static_cast<size_t>(x / factor)];
            }
        }
        auto* dst =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(by) * out->pitch);
        for (int x = 0; x < w; ++x)
        {
            const uint64_t* sum = &sums[static_cast<size_t>(x) * 4];
            const uint64_t alpha = sum[3], n = std::max<uint32_t>(1, counts[static_cast<size_t>(x)]);
            uint32_t b = 0, g = 0, r = 0;
            // A fully transparent block has no colour to average, and its alpha would be a zero
            // divisor. Adding half the divisor rounds to the nearest value.
            if (alpha > 0)
            {
                b = static_cast<uint32_t>((sum[0] + alpha / 2) / alpha);
                g = static_cast<uint32_t>((sum[1] + alpha / 2) / alpha);
                r = static_cast<uint32_t>((sum[2] + alpha / 2) / alpha);
            }
            const auto a = static_cast<uint32_t>((alpha + n / 2) / n);
            dst[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    return out;
}

uintptr_t TextureStore::keyFor(engine::Texture2D* texture)
{
    // rendererData holds a number, not an address, and 0 means that no key has been given yet.
    auto key = reinterpret_cast<uintptr_t>(texture->rendererData);
    if (key != 0)
        return key;
    // A new engine texture of a file already decoded and unchanged since shares that picture: one copy
    // of each file, however many times it is read in.
    if (!texture->isPlaceholder())
    {
        auto known = byPath_.find(texture->getFullPath());
        if (known != byPath_.end())
        {
            auto entry = entries_.find(known->second);
            if (entry != entries_.end() &&
                fileStamp(texture->getFullPath()) == std::make_pair(entry->second.fileSize, entry->second.fileTime))
                key = known->second;
        }
    }
    // Also reached when the file has changed since it was decoded: the new texture gets its own
    // picture while older textures keep theirs.
    if (key == 0)
        key = gNextKey++;
    texture->rendererData = reinterpret_cast<void*>(key);
    return key;
}

void TextureStore::decode(Entry& entry, const engine::Texture2D& texture, float scale)
{
    // Set before anything can fail, so a missing or broken picture still reports its proper size,
    // with a null texture.
    entry.image.width = texture.getPixelsWide();
    entry.image.height = texture.getPixelsHigh();
    entry.image.scale = 1.0f;
    // The engine has already reported a missing picture.
    if (texture.isPlaceholder())
        return;
    entry.fullPath = texture.getFullPath();
    // The stamp is taken before the file is read. If the file changes during decoding, the stored
    // stamp is the older one and the next texture of this path decodes afresh.
    std::tie(entry.fileSize, entry.fileTime) = fileStamp(entry.fullPath);
    std::string error;
    SDL_Surface* surface = loadSurface(entry.fullPath, error);
    if (surface && scale < 1.0f)
    {
        // A scale of 0.25 becomes factor 4. The full-size surface is freed either way, and a
        // failed shrink leaves surface null, which ends in the failure branch below.
        SDL_Surface* small = shrink(surface, static_cast<int>(std::lround(1.0f / scale)));
        SDL_FreeSurface(surface);
        surface = small;
        if (!surface)
            error = SDL_GetError();
    }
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
        if (reported.insert(entry.fullPath).second)
            engine::log("render: cannot draw the picture %s (%s); showing a placeholder", texture.getPath().c_str(),
                        error.c_str());
        // The entry stays in the store with a null texture, and get() returns it without trying
        // the file again each frame.
        if (surface)
            SDL_FreeSurface(surface);
        return;
    }
    entry.image.texture = gpu;
    // After shrinking this is the decoded size, not the picture's own: 1001 pixels at scale 0.5
    // are stored as 501.
    entry.image.width = surface->w;
    entry.image.height = surface->h;
    entry.image.scale = scale;
    entry.image.opaque = isOpaque(surface);
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    // Either the entry takes the surface over or it is freed here, so isOpaque has to run first.
    if (keepPixels_)
        entry.image.pixels = surface;
    else
        SDL_FreeSurface(surface);
}

const TextureStore::Image& TextureStore::get(engine::Texture2D* texture, float neededScale)
{
    const uintptr_t key = keyFor(texture);
    const float scale = decodeScale(texture->getPixelsWide(), texture->getPixelsHigh(), neededScale);
    auto it = entries_.find(key);
    if (it != entries_.end())
    {
        Entry& entry = it->second;
        entry.lastUsed = frame_;
        // Shown larger than it was decoded for: decoded again, larger (it never shrinks while shown).
        if (entry.image.texture && entry.image.scale < scale)
        {
            // Released first because decode overwrites the handles without freeing them. The entry
            // stays in place, so the key and earlier references remain valid, though the image
            // behind them changes.
            release(entry);
            decode(entry, *texture, scale);
        }
        return entry.image;
    }
    Entry& entry = entries_[key];
    entry.lastUsed = frame_;
    decode(entry, *texture, scale);
    // The path now leads to the newest decoding. If the file had changed, this replaces the older
    // key, whose entry lives on until it is unused.
    if (!texture->isPlaceholder())
        byPath_[texture->getFullPath()] = key;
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
            // The path is forgotten only if it still leads to this entry; a newer decoding of the
            // same file may have taken it over, and that link must survive.
            if (auto known = byPath_.find(it->second.fullPath); known != byPath_.end() && known->second == it->first)
                byPath_.erase(known);
            release(it->second);
            // An engine texture may still carry this key. Its next get() finds no entry and
            // decodes the picture again under the same key.
            it = entries_.erase(it);
        }
        else
            ++it;
    }
}

} // namespace render
