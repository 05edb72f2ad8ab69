// Drawing and hitting the virtual dartboard.
#include "render/VirtualBoard.h"

#include "host/Host.h"
#include "render/TextStore.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace render
{
namespace
{
// Turns mouse positions and typed keys into dart, change and connect commands for the host, and
// paints the panel that shows the result. setArea derives the centre and radius that hit testing,
// the two buttons and drawing share, so it has to run first. Clicks go straight to a command,
// while typed characters pass through keys_ and come back as actions for perform. Both ways end in
// status_, which draw shows as a line of text. Drawing gathers the flat shapes in one Mesh and
// puts the text over them.
constexpr float kPi = 3.14159265358979f;
// Ring radii as parts of the double ring's outer edge (a regulation board: 170 mm).
constexpr float kInnerBull = 6.35f / 170, kOuterBull = 15.9f / 170, kTripleIn = 99.0f / 170, kTripleOut = 107.0f / 170,
                kDoubleIn = 162.0f / 170;
// The double ring's outer edge, the light ring and the numbers, as parts of the board's outer radius.
constexpr float kDoubleOut = 0.78f, kLightIn = 0.80f, kLightOut = 0.86f, kNumbers = 0.93f;

// Collects coloured triangles so that many shapes go to SDL in one call. They are painted in the
// order they were added, so a later shape covers an earlier one.
struct Mesh
{
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // A ring sector between two radii, from angle a0 to a1 (degrees clockwise from the top).
    void sector(float cx, float cy, float r0, float r1, float a0, float a1, SDL_Color c, int steps)
    {
        // Indices count from the start of the whole list, so a new shape begins at the number of
        // vertices already there.
        int base = static_cast<int>(vertices.size());
        for (int i = 0; i <= steps; ++i)
        {
            // N steps need N + 1 pairs of points, hence the <= in the loop. Sine for x and minus
            // cosine for y put 0 degrees at the top, since y grows downwards: 90 degrees gives s =
            // 1, k = 0, a point right of the centre.
            float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180;
            float s = std::sin(a), k = std::cos(a);
            vertices.push_back({{cx + r0 * s, cy - r0 * k}, c, {0, 0}});
            vertices.push_back({{cx + r1 * s, cy - r1 * k}, c, {0, 0}});
        }
        for (int i = 0; i < steps; ++i)
        {
            // Inner points have even offsets and outer points odd ones, so q to q + 3 are the
            // corners of one slice, filled by two triangles. With r0 = 0 the inner points coincide
            // and the second triangle has no area.
            int q = base + 2 * i;
            indices.insert(indices.end(), {q, q + 1, q + 3, q, q + 3, q + 2});
        }
    }
    void rect(const SDL_Rect& r, SDL_Color c)
    {
        int base = static_cast<int>(vertices.size());
        auto x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
        auto x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
        vertices.push_back({{x0, y0}, c, {0, 0}});
        vertices.push_back({{x1, y0}, c, {0, 0}});
        vertices.push_back({{x1, y1}, c, {0, 0}});
        vertices.push_back({{x0, y1}, c, {0, 0}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void draw(SDL_Renderer* renderer) const
    {
        if (!indices.empty())
            SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
    }
};

// An unlit lamp is dark grey and a lit one without any colour nearly black, so the two states stay
// apart. Otherwise each channel is full or 30: red and green together give 255, 255, 30.
SDL_Color lightColour(const host::BoardLight& light)
{
    if (!light.on)
        return {45, 45, 50, 255};
    if (!light.r && !light.g && !light.b)
        return {15, 15, 15, 255};
    return {static_cast<uint8_t>(light.r ? 255 : 30), static_cast<uint8_t>(light.g ? 255 : 30),
            static_cast<uint8_t>(light.b ? 255 : 30), 255};
}

// Centres the text on (cx, cy). The image is requested without a colour and tinted here; SDL keeps
// the tint on the texture, so it is set before every copy.
void drawText(SDL_Renderer* renderer, TextStore& texts, const std::string& text, int pixelSize, float cx, float cy,
              SDL_Color colour)
{
    const TextStore::TextImage& image = texts.get(text, "", pixelSize, 0, engine::TextHAlignment::CENTER);
    if (!image.fill)
        return;
    SDL_FRect dst{cx - static_cast<float>(image.fillWidth) / 2, cy - static_cast<float>(image.fillHeight) / 2,
                  static_cast<float>(image.fillWidth), static_cast<float>(image.fillHeight)};
    SDL_SetTextureColorMod(image.fill, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(image.fill, colour.a);
    SDL_RenderCopyF(renderer, image.fill, nullptr, &dst);
}

// The right and bottom edges do not belong to the rectangle, so two that touch never claim the
// same pixel and an empty one contains nothing.
bool inside(const SDL_Rect& r, float x, float y)
{
    return x >= static_cast<float>(r.x) && x < static_cast<float>(r.x + r.w) && y >= static_cast<float>(r.y) &&
           y < static_cast<float>(r.y + r.h);
}
} // namespace

VirtualBoard::VirtualBoard(host::Host& host) : host_(host), lights_(host) {}

// The radius is limited by the width and by 32% of the height, which leaves room below for the
// buttons and text lines. An area of 400 x 800 at the origin gives pad 16, radius min(184, 256) =
// 184 and the centre at (200, 200).
void VirtualBoard::setArea(const SDL_Rect& area)
{
    area_ = area;
    float w = static_cast<float>(area.w), h = static_cast<float>(area.h);
    float pad = w * 0.04f;
    radius_ = std::max(0.0f, std::min((w - 2 * pad) / 2, h * 0.32f));
    cx_ = static_cast<float>(area.x) + w / 2;
    cy_ = static_cast<float>(area.y) + pad + radius_;
}

// Sits one pad below the board and takes half the width left by three pads. In a 400 x 800 area at
// the origin that is x 16, y 400, width 176 and height 56, the upper limit.
SDL_Rect VirtualBoard::changeButton() const
{
    int pad = static_cast<int>(static_cast<float>(area_.w) * 0.04f);
    int height = std::clamp(area_.h / 14, 16, 56);
    int top = static_cast<int>(cy_ + radius_) + pad;
    return {area_.x + pad, top, std::max(0, (area_.w - 3 * pad) / 2), height};
}

// Built from changeButton so that both stay in one row at one size; click and draw call the same
// two methods, so what is seen is what is hit.
SDL_Rect VirtualBoard::connectSwitch() const
{
    SDL_Rect change = changeButton();
    int pad = static_cast<int>(static_cast<float>(area_.w) * 0.04f);
    return {change.x + change.w + pad, change.y, change.w, change.h};
}

void VirtualBoard::update(double dt)
{
    lights_.update(dt);
    perform(keys_.advance(dt));
}

// Has to cover everything draw reads that can change, because Window::frame skips painting while
// the value stays the same. The centre and radius follow from the area and need no entry of their
// own.
uint64_t VirtualBoard::lookHash() const
{
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](uint64_t v)
    {
        h ^= v;
        h *= 1099511628211ull;
    };
    // Packs the four flags of a light into one number: lit and green is 8 + 2 = 10.
    for (const host::BoardLight& l : lights_.lights())
        add(static_cast<uint64_t>(l.on) << 3 | static_cast<uint64_t>(l.r) << 2 | static_cast<uint64_t>(l.g) << 1 |
            static_cast<uint64_t>(l.b));
    add(host_.isBoardConnected());
    add(static_cast<uint64_t>(area_.x) << 32 | static_cast<uint32_t>(area_.y));
    add(static_cast<uint64_t>(area_.w) << 32 | static_cast<uint32_t>(area_.h));
    // The line break keeps status "a" with typed "b" apart from status "ab" with nothing typed.
    for (char c : status_ + '\n' + keys_.typed())
        add(static_cast<unsigned char>(c));
    return h;
}

std::string VirtualBoard::fieldAt(float x, float y) const
{
    float dx = x - cx_, dy = y - cy_;
    float outer = radius_ * kDoubleOut;
    // Before setArea has given a real size the radius is 0, and the division below would have no
    // meaning.
    if (outer <= 0)
        return {};
    // From here on 1 is the outer edge of the double ring. The tests run from the centre outwards,
    // so a point exactly on a boundary counts for the inner field.
    float r = std::sqrt(dx * dx + dy * dy) / outer;
    if (r > 1)
        return {};
    if (r <= kInnerBull)
        return "DB";
    if (r <= kOuterBull)
        return "SB";
    float angle = std::atan2(dx, -dy) * 180 / kPi; // clockwise from the top
    if (angle < 0)
        angle += 360;
    // Each segment is centred on a multiple of 18 degrees, so 9 is added before dividing. 95
    // degrees gives 104 / 18, place 5, number 6; 355 degrees gives place 20, which the remainder
    // turns back to 0, number 20.
    int index = static_cast<int>(std::floor((angle + 9) / 18)) % 20;
    std::string number = std::to_string(kOrder[static_cast<size_t>(index)]);
    if (r <= kTripleIn)
        return "S" + number;
    if (r <= kTripleOut)
        return "T" + number;
    if (r <= kDoubleIn)
        return "O" + number;
    return "D" + number;
}

// Bare panel also returns true, so the window does not pass such a click on to the game.
bool VirtualBoard::click(int x, int y)
{
    auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (!inside(area_, fx, fy))
        return false;
    if (inside(changeButton(), fx, fy))
        sendChange();
    else if (inside(connectSwitch(), fx, fy))
        toggleConnection();
    else if (std::string field = fieldAt(fx, fy); !field.empty())
        sendDart(field);
    return true;
}

void VirtualBoard::typeText(const std::string& text)
{
    for (char c : text)
        perform(keys_.type(c));
}

void VirtualBoard::enter()
{
    perform(keys_.enter());
}

void VirtualBoard::backspace()
{
    keys_.backspace();
}

void VirtualBoard::escape()
{
    keys_.clear();
    status_.clear();
}

// Carries the actions out in order; each one overwrites status_, so the last outcome is what stays
// on show.
void VirtualBoard::perform(const std::vector<DartKeys::Action>& actions)
{
    for (const DartKeys::Action& a : actions)
    {
        switch (a.kind)
        {
        case DartKeys::Action::Kind::Dart:
            sendDart(a.dart);
            break;
        case DartKeys::Action::Kind::Change:
            sendChange();
            break;
        case DartKeys::Action::Kind::Error:
            status_ = a.text;
            break;
        }
    }
}

void VirtualBoard::sendDart(const std::string& name)
{
    std::string error;
    status_ = host_.commandDart(name, error) ? name : error;
}

void VirtualBoard::sendChange()
{
    std::string error;
    status_ = host_.commandChange(error) ? "CHANGE" : error;
}

void VirtualBoard::toggleConnection()
{
    std::string error;
    // The host is asked for the present state instead of keeping a copy here, so the switch cannot
    // drift from it.
    bool on = !host_.isBoardConnected();
    if (host_.commandConnect(on ? "on" : "off", error))
        status_ = on ? "board connected" : "board disconnected";
    else
        status_ = error;
}

void VirtualBoard::draw(SDL_Renderer* renderer, TextStore& texts) const
{
    if (area_.w <= 0 || area_.h <= 0)
        return;
    // Geometry without a texture uses the renderer's draw blend mode; without blending the
    // translucent glow would cover the fields.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Mesh mesh;
    mesh.rect(area_, {28, 28, 32, 255});
    float d = radius_ * kDoubleOut;
    // Lights are ordered by segment number, not by place on the board: the top segment, 20, uses
    // entry 19.
    const host::BoardLights& lights = lights_.lights();
    mesh.sector(cx_, cy_, d, radius_, 0, 360, {10, 10, 12, 255}, 72);
    for (size_t i = 0; i < kOrder.size(); ++i)
    {
        // Place 0 spans -9 to 9 degrees, the same split that fieldAt undoes.
        float a0 = static_cast<float>(i) * 18 - 9, a1 = a0 + 18;
        bool dark = i % 2 == 0;
        SDL_Color single = dark ? SDL_Color{25, 25, 25, 255} : SDL_Color{235, 222, 190, 255};
        SDL_Color ring = dark ? SDL_Color{200, 30, 35, 255} : SDL_Color{20, 140, 60, 255};
        mesh.sector(cx_, cy_, d * kOuterBull, d * kTripleIn, a0, a1, single, 4);
        mesh.sector(cx_, cy_, d * kTripleIn, d * kTripleOut, a0, a1, ring, 4);
        mesh.sector(cx_, cy_, d * kTripleOut, d * kDoubleIn, a0, a1, single, 4);
        mesh.sector(cx_, cy_, d * kDoubleIn, d, a0, a1, ring, 4);
        // A lit segment glows in its light's colour over its fields, and its lamp in the ring shines.
        const host::BoardLight& light = lights[static_cast<size_t>(kOrder[i] - 1)];
        SDL_Color lamp = lightColour(light);
        // Added after the fields so that it lies over them; alpha 80 of 255 lets their colours
        // show through.
        if (light.on)
            mesh.sector(cx_, cy_, d * kOuterBull, d, a0, a1, {lamp.r, lamp.g, lamp.b, 80}, 4);
        // Taking 0.8 degrees off both ends leaves a gap between neighbouring lamps.
        mesh.sector(cx_, cy_, radius_ * kLightIn, radius_ * kLightOut, a0 + 0.8f, a1 - 0.8f, lamp, 4);
    }
    mesh.sector(cx_, cy_, d * kInnerBull, d * kOuterBull, 0, 360, {20, 140, 60, 255}, 36);
    mesh.sector(cx_, cy_, 0, d * kInnerBull, 0, 360, {200, 30, 35, 255}, 24);

    bool connected = host_.isBoardConnected();
    SDL_Rect change = changeButton(), link = connectSwitch();
    mesh.rect(change, {70, 90, 160, 255});
    mesh.rect(link, connected ? SDL_Color{40, 140, 70, 255} : SDL_Color{120, 50, 50, 255});
    // The shapes must be out before the first drawText, or they would cover the labels.
    mesh.draw(renderer);

    int numberSize = std::max(6, static_cast<int>(radius_ * 0.09f));
    for (size_t i = 0; i < kOrder.size(); ++i)
    {
        float a = static_cast<float>(i) * 18 * kPi / 180;
        drawText(renderer, texts, std::to_string(kOrder[i]), numberSize, cx_ + radius_ * kNumbers * std::sin(a),
                 cy_ - radius_ * kNumbers * std::cos(a), {240, 240, 240, 255});
    }
    int labelSize = std::max(6, change.h * 2 / 5);
    drawText(renderer, texts, "CHANGE", labelSize, static_cast<float>(change.x) + static_cast<float>(change.w) / 2,
             static_cast<float>(change.y) + static_cast<float>(change.h) / 2, {255, 255, 255, 255});
    drawText(renderer, texts, connected ? "BOARD ON" : "BOARD OFF", labelSize,
             static_cast<float>(link.x) + static_cast<float>(link.w) / 2,
             static_cast<float>(link.y) + static_cast<float>(link.h) / 2, {255, 255, 255, 255});
    float line = static_cast<float>(change.h) * 0.75f;
    float y = static_cast<float>(change.y + change.h) + line;
    float mid = static_cast<float>(area_.x) + static_cast<float>(area_.w) / 2;
    // A number being typed takes the place of the last status until it is sent or cleared.
    std::string shown = keys_.typed().empty() ? status_ : "> " + keys_.typed();
    if (!shown.empty())
        drawText(renderer, texts, shown, labelSize, mid, y, {250, 220, 120, 255});
    int helpSize = std::max(6, labelSize * 3 / 4);
    drawText(renderer, texts, "click a field, or type t20 d16 s5 o7 b db", helpSize, mid, y + line,
             {170, 170, 170, 255});
    drawText(renderer, texts, "Enter: change   Esc: clear", helpSize, mid, y + 1.8f * line, {170, 170, 170, 255});
}

} // namespace render
