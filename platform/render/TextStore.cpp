// Font lookup, the CJK fallback and the rendered texts.
#include "render/TextStore.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"
#include "render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <set>

namespace render
{
namespace
{
constexpr uint64_t kKeepFrames = 300;
// Sizes of one font stay open; past this many, all are closed and opened again as needed.
constexpr size_t kMaxFonts = 64;

bool hasFontExtension(const std::string& name)
{
    auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "ttf" || ext == "ttc" || ext == "otf";
}

} // namespace

TextStore::TextStore(SDL_Renderer* renderer, bool keepPixels) : renderer_(renderer), keepPixels_(keepPixels)
{
    SdlLibraries::initDrawing();
}

void TextStore::release(TextImage& image)
{
    if (image.fill)
        SDL_DestroyTexture(image.fill);
    if (image.outline)
        SDL_DestroyTexture(image.outline);
    if (image.fillImage)
        SDL_FreeSurface(image.fillImage);
    if (image.outlineImage)
        SDL_FreeSurface(image.outlineImage);
    image = TextImage{};
}

SDL_Texture* TextStore::toTexture(SDL_Surface* surface, SDL_Surface*& kept)
{
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (keepPixels_ && texture)
    {
        kept = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                   ? surface
                   : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (kept != surface)
            SDL_FreeSurface(surface);
    }
    else
        SDL_FreeSurface(surface);
    return texture;
}

TextStore::~TextStore()
{
    for (auto& [key, entry] : texts_)
        release(entry.image);
    for (auto& [key, font] : fonts_)
    {
        if (font)
            TTF_CloseFont(font);
    }
}

TTF_Font* TextStore::open(const std::string& path, int pixelSize)
{
    auto key = std::make_pair(path, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    if (fonts_.size() >= kMaxFonts)
    {
        // Rare (a zoom through many sizes): the fonts start over rather than track recency. The rendered
        // texts stay, since this frame's draw list may already show some of them.
        for (auto& [k, font] : fonts_)
        {
            if (font)
                TTF_CloseFont(font);
        }
        fonts_.clear();
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font)
    {
        static std::set<std::string> reported;
        if (reported.insert(path).second)
            engine::log("render: cannot open the font %s (%s)", path.c_str(), TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

const std::string& TextStore::resolve(const std::string& font)
{
    auto it = resolved_.find(font);
    if (it != resolved_.end())
        return it->second;
    std::string path;
    // A system font name ("Arial", "") is no file of ours: those texts use the default font.
    if (!font.empty() && hasFontExtension(font))
        path = engine::FileUtils::getInstance()->fullPathForFilename(font);
    if (!path.empty())
    {
        // A file that exists but is no font falls back too, reported once.
        TTF_Font* probe = open(path, 16);
        if (!probe)
            path.clear();
    }
    if (path.empty())
        path = SdlLibraries::defaultFontPath();
    return resolved_[font] = path;
}

bool TextStore::needsCjk(const std::string& path, const std::string& text)
{
    TTF_Font* font = open(path, 16);
    for (size_t i = 0; i < text.size();)
    {
        uint32_t cp = engine::utf8Next(text, i);
        if (cp < 0x80)
            continue;
        if (!font || !TTF_GlyphIsProvided32(font, cp))
            return true;
    }
    return false;
}

std::string TextStore::fontFileFor(const std::string& text, const std::string& font)
{
    std::string path = resolve(font);
    if (needsCjk(path, text) && open(SdlLibraries::cjkFontPath(), 16))
        return SdlLibraries::cjkFontPath();
    if (!open(path, 16))
    {
        if (path != SdlLibraries::defaultFontPath() && open(SdlLibraries::defaultFontPath(), 16))
            return SdlLibraries::defaultFontPath();
        return {};
    }
    return path;
}

const TextStore::TextImage& TextStore::get(const std::string& text, const std::string& font, int pixelSize,
                                           int outlinePixels, engine::TextHAlignment alignment)
{
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outlinePixels = std::clamp(outlinePixels, 0, pixelSize);
    std::string key;
    key.reserve(font.size() + text.size() + 16);
    key.append(font).push_back('\0');
    key.append(std::to_string(pixelSize)).push_back('/');
    key.append(std::to_string(outlinePixels)).push_back('/');
    key.push_back(static_cast<char>('0' + static_cast<int>(alignment)));
    key.push_back('\0');
    key.append(text);
    auto it = texts_.find(key);
    if (it != texts_.end())
    {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    TextImage image;
    std::string path = text.empty() ? std::string() : fontFileFor(text, font);
    TTF_Font* ttf = path.empty() ? nullptr : open(path, pixelSize);
    if (ttf)
    {
        int align = alignment == engine::TextHAlignment::LEFT    ? TTF_WRAPPED_ALIGN_LEFT
                    : alignment == engine::TextHAlignment::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER;
        TTF_SetFontWrappedAlign(ttf, align);
        const SDL_Color white{255, 255, 255, 255};
        bool multiLine = text.find('\n') != std::string::npos;
        auto renderText = [&]
        {
            return multiLine ? TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), white, 0)
                             : TTF_RenderUTF8_Blended(ttf, text.c_str(), white);
        };
        SDL_Surface* fill = renderText();
        if (fill)
        {
            image.fillWidth = image.width = fill->w;
            image.fillHeight = image.height = fill->h;
        }
        image.fill = toTexture(fill, image.fillImage);
        if (outlinePixels > 0 && image.fill)
        {
            TTF_SetFontOutline(ttf, outlinePixels);
            SDL_Surface* outline = renderText();
            TTF_SetFontOutline(ttf, 0);
            if (outline)
            {
                image.width = outline->w;
                image.height = outline->h;
                image.outlinePixels = outlinePixels;
            }
            image.outline = toTexture(outline, image.outlineImage);
        }
    }
    Entry& entry = texts_[key];
    entry.image = image;
    entry.lastUsed = frame_;
    return entry.image;
}

void TextStore::endFrame()
{
    ++frame_;
    if (frame_ % 60 != 0)
        return;
    for (auto it = texts_.begin(); it != texts_.end();)
    {
        if (it->second.lastUsed + kKeepFrames < frame_)
        {
            release(it->second.image);
            it = texts_.erase(it);
        }
        else
            ++it;
    }
}

} // namespace render
