// Texts as textures of one SDL renderer: each text laid out by the engine's text shaper (the same layout the
// engine measures with) and its glyphs drawn with FreeType, once, kept while used. Glyphs of the fallback
// fonts (Chinese, emoji) come from those fonts; colour emoji keep their colours.
#pragma once

#include "engine/Label.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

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
        // The colour glyphs (emoji), the fill's size, drawn untinted over it; null when there are none.
        SDL_Texture* colour = nullptr;
        int width = 0; // the whole image (with the outline), in pixels
        int height = 0;
        int outlinePixels = 0; // where the fill lies inside the outline image
        int fillWidth = 0;
        int fillHeight = 0;
        // The two images' pixels (32-bit ARGB), kept for a software canvas.
        SDL_Surface* fillImage = nullptr;
        SDL_Surface* outlineImage = nullptr;
        SDL_Surface* colourImage = nullptr;
    };

    // `keepPixels`: keep each text's pixels beside its textures, for a software canvas.
    explicit TextStore(SDL_Renderer* renderer, bool keepPixels = false);
    ~TextStore();
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    // `font` as the node names it (engine::TextShaper::fontFileFor); a font file that cannot be opened is
    // logged once and the default font used.
    const TextImage& get(const std::string& text, const std::string& font, int pixelSize, int outlinePixels,
                         engine::TextHAlignment alignment);

    void endFrame();
    size_t size() const { return texts_.size(); }

    // The font files the glyphs of a text in `font` are drawn from, in the order first used.
    std::vector<std::string> fontFilesFor(const std::string& text, const std::string& font);

    static constexpr int kMaxPixelSize = 400;

private:
    // The FreeType face of a shaper face (null when the file cannot be opened), at `pixelSize` for a
    // scalable font.
    FT_Face face(uint16_t shaperFace, int pixelSize);
    void render(const std::string& text, const std::string& font, int pixelSize, int outlinePixels,
                engine::TextHAlignment alignment, TextImage& image);

    struct Entry
    {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* toTexture(SDL_Surface* surface, SDL_Surface*& kept);
    static void release(TextImage& image);

    SDL_Renderer* renderer_;
    bool keepPixels_;
    FT_Library library_ = nullptr;
    struct Face
    {
        FT_Face face = nullptr;
        int pixelSize = 0;
    };
    std::map<uint16_t, Face> faces_;
    std::unordered_map<std::string, Entry> texts_;
    uint64_t frame_ = 0;
};

} // namespace render
