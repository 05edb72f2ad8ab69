// One frame's drawing as a list of commands in target pixels, with the clip rectangles they use and a
// hash of the whole, so that a frame equal to the last one need not be drawn again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace render
{

struct DrawCommand
{
    enum class Kind : uint8_t
    {
        Texture,  // a rectangle of a texture mapped onto the quad
        Fill,     // the quad filled with the colour
        Triangle, // the triangle of the first three corners filled with the colour
    };
    Kind kind = Kind::Fill;
    bool opaque = false; // the texture has no transparent pixel
    bool flipX = false;
    bool flipY = false;
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr; // the texture's pixels (32-bit ARGB), where the store keeps them
    SDL_Rect source{0, 0, 0, 0};
    int textureWidth = 0;
    int textureHeight = 0;
    // Where the texture's top-left, top-right, bottom-right and bottom-left corners go.
    SDL_FPoint corners[4]{};
    SDL_Color color{255, 255, 255, 255}; // tint and opacity
    int clip = 0;                        // index into the list's clip rectangles
};

// What draws commands in memory instead of SDL (the software canvas); a command it does not take is drawn
// by SDL, in order.
class CommandCanvas
{
public:
    virtual ~CommandCanvas() = default;
    // True when the canvas drew `command` inside `clip`.
    virtual bool draw(const DrawCommand& command, const SDL_Rect& clip) = 0;
};

class DrawList
{
public:
    void clear();
    // A clip rectangle in target pixels; returns its index.
    int addClip(const SDL_Rect& rect);
    const SDL_Rect& clipRect(int index) const { return clips_[static_cast<size_t>(index)]; }
    void add(const DrawCommand& command) { commands_.push_back(command); }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t size() const { return commands_.size(); }
    // Equal for two lists that draw the same picture (the same textures, places, colours and clips).
    uint64_t hash() const;

    // Draws every command through the renderer; with a canvas (a software renderer's own surface) the
    // commands it can draw go straight into the pixels.
    void execute(SDL_Renderer* renderer, CommandCanvas* canvas = nullptr) const;

private:
    static void drawOne(SDL_Renderer* renderer, const DrawCommand& command);
    static void executeOne(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect& clip);

    std::vector<DrawCommand> commands_;
    std::vector<SDL_Rect> clips_;
};

} // namespace render
