// The pictures of the engine's textures as textures of one SDL renderer, decoded once and kept while used.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine
{
class Texture2D;
}

namespace render
{

class TextureStore
{
public:
    struct Image
    {
        SDL_Texture* texture = nullptr; // null: the picture cannot be drawn (missing or broken)
        int width = 0;
        int height = 0;
        // No transparent pixel: drawn at full opacity it needs no blending.
        bool opaque = false;
        SDL_Surface* pixels = nullptr; // kept for drawing without the renderer (32-bit ARGB)
        // Decoded pixels per pixel of the file along each side: a large picture shown small is kept at
        // about the size it is shown at (a camera photo in a small frame), never larger than the file.
        float scale = 1.0f;
    };

    // `keepPixels`: keep each picture's pixels beside its texture, for a software canvas.
    explicit TextureStore(SDL_Renderer* renderer, bool keepPixels = false);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The picture of an engine texture, decoded at `neededScale` (target pixels per file pixel) or a little
    // more; a later call that needs more decodes it again, larger. Engine textures of one unchanged file
    // share one picture. A placeholder texture, or a file that cannot be decoded (logged once per file),
    // gives an Image without a texture: the caller draws the placeholder box.
    const Image& get(engine::Texture2D* texture, float neededScale = 1.0f);

    // Ends a frame: pictures not used for a while are let go (their engine textures may be gone).
    void endFrame();
    size_t size() const { return entries_.size(); }

    // Decodes a picture file into 32-bit ARGB; null (and `error`) when it cannot be read or its header is not
    // a PNG or JPEG within the picture limit.
    static SDL_Surface* loadSurface(const std::string& fullPath, std::string& error);

    // The scale a picture of `width` x `height` is decoded at when `neededScale` is asked: a power of two
    // at or above it, with the longer side kept at kMinDecodedSide at least (so a picture growing into view
    // is not decoded again at every step), and 1 at the most.
    static float decodeScale(int width, int height, float neededScale);
    // A 32-bit ARGB surface shrunk by a whole `factor` along each side, each pixel the average of the block
    // it stands for (colours weighted by their alpha, so see-through pixels leave no dark rim).
    static SDL_Surface* shrink(SDL_Surface* argb, int factor);

    // Frames a picture may go unused before it is let go.
    static constexpr uint64_t kKeepFrames = 600;
    static constexpr int kMinDecodedSide = 256;

private:
    struct Entry
    {
        Image image;
        uint64_t lastUsed = 0;
        std::string fullPath;
        // The file's size and change time when it was decoded: a picture saved again under the same
        // path is decoded anew, an unchanged one is shared.
        int64_t fileSize = -1;
        int64_t fileTime = 0;
    };
    void release(Entry& entry);
    void decode(Entry& entry, const engine::Texture2D& texture, float scale);
    uintptr_t keyFor(engine::Texture2D* texture);

    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::unordered_map<uintptr_t, Entry> entries_;
    std::unordered_map<std::string, uintptr_t> byPath_; // the newest entry of each file
    uint64_t frame_ = 0;
};

} // namespace render
