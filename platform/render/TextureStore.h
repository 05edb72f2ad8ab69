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
    };

    // `keepPixels`: keep each picture's pixels beside its texture, for a software canvas.
    explicit TextureStore(SDL_Renderer* renderer, bool keepPixels = false);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The picture of an engine texture. A placeholder texture, or a file that cannot be decoded (logged
    // once per file), gives an Image without a texture: the caller draws the placeholder box.
    const Image& get(engine::Texture2D* texture);

    // Ends a frame: pictures not used for a while are let go (their engine textures may be gone).
    void endFrame();
    size_t size() const { return entries_.size(); }

    // Decodes a picture file into 32-bit ARGB; null (and `error`) when it cannot be read or its header is not
    // a PNG or JPEG within the picture limit.
    static SDL_Surface* loadSurface(const std::string& fullPath, std::string& error);

    // Frames a picture may go unused before it is let go.
    static constexpr uint64_t kKeepFrames = 600;

private:
    struct Entry
    {
        Image image;
        uint64_t lastUsed = 0;
    };
    void release(Entry& entry);

    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::unordered_map<uintptr_t, Entry> entries_;
    uint64_t frame_ = 0;
};

} // namespace render
