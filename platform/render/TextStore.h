// Texts as textures of one SDL renderer: fonts by file and size, each text rendered once and kept while
// used; texts with characters the font lacks (Chinese) are drawn with the CJK font.
#pragma once

#include "engine/Label.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace render
{

class TextStore
{
public:
    struct TextImage
    {
        // White glyphs, tinted when drawn; null when there is nothing to draw.
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int width = 0; // the whole image (with the outline), in pixels
        int height = 0;
        int outlinePixels = 0; // where the fill lies inside the outline image
        int fillWidth = 0;
        int fillHeight = 0;
        // The two images' pixels (32-bit ARGB), kept for a software canvas.
        SDL_Surface* fillImage = nullptr;
        SDL_Surface* outlineImage = nullptr;
    };

    // `keepPixels`: keep each text's pixels beside its textures, for a software canvas.
    explicit TextStore(SDL_Renderer* renderer, bool keepPixels = false);
    ~TextStore();
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    // `font` as the node names it: a font file found through the resource search order, else the default
    // font; a font file that cannot be opened is logged once and the default font used.
    const TextImage& get(const std::string& text, const std::string& font, int pixelSize, int outlinePixels,
                         engine::TextHAlignment alignment);

    void endFrame();
    size_t size() const { return texts_.size(); }

    // The full path of the font a text in `font` is drawn with ("" when no font at all can be opened).
    std::string fontFileFor(const std::string& text, const std::string& font);

    static constexpr int kMaxPixelSize = 400;

private:
    TTF_Font* open(const std::string& path, int pixelSize);
    const std::string& resolve(const std::string& font);
    bool needsCjk(const std::string& path, const std::string& text);

    struct Entry
    {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* toTexture(SDL_Surface* surface, SDL_Surface*& kept);
    static void release(TextImage& image);

    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, std::string> resolved_;
    std::unordered_map<std::string, Entry> texts_;
    uint64_t frame_ = 0;
};

} // namespace render
