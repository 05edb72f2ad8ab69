// Text layout with HarfBuzz (shaping), FriBidi (the bidirectional order) and ICU (grapheme clusters, emoji
// properties). Only the fonts' tables are read: no rasterising, no display, so headless runs measure as the
// window does.
#include "engine/TextShaper.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextClusters.h"

#include <fribidi.h>
#include <hb-ot.h>
#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>

namespace engine
{
namespace
{
// Layouts kept; past this many they are all dropped (a screen shows far fewer texts).
constexpr size_t kMaxLayouts = 4096;

// The comparison ignores case, so "Title.TTF" passes; a name without a dot does not, and fileFor
// then uses the default font.
bool hasFontExtension(const std::string& name)
{
    auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "ttf" || ext == "ttc" || ext == "otf";
}

// Characters that draw nothing of their own (joiners, variation selectors): a font need not have them.
bool isIgnorable(uint32_t cp)
{
    // U+20E3, the enclosing keycap, is added by hand, so a font that has the digit but not the
    // keycap still covers the cluster.
    return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || cp == 0x20E3;
}

// A cluster that asks to be shown as a colour emoji: an emoji shown so by default, one asked for with
// U+FE0F, a skin tone, a flag, a keycap; U+FE0E asks for the plain text glyph.
bool wantsEmoji(const uint32_t* cps, size_t count)
{
    bool wanted = false;
    for (size_t i = 0; i < count; ++i)
    {
        auto c = static_cast<UChar32>(cps[i]);
        // Returning at once lets U+FE0E overrule anything seen before it: U+231A followed by
        // U+FE0E first sets wanted, yet the result is false.
        if (cps[i] == 0xFE0E)
            return false;
        if (cps[i] == 0xFE0F || cps[i] == 0x20E3 || u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) ||
            u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER) || u_hasBinaryProperty(c, UCHAR_REGIONAL_INDICATOR))
            wanted = true;
    }
    return wanted;
}

// An opened font with its metrics in em. When ok is false, font stays null and the metrics keep
// their defaults, so check ok before shaping with it.
struct Face
{
    std::string path;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    float upem = 1000;
    float ascent = 0.8f, descent = 0.2f, gap = 0; // em
    bool colour = false;
    bool ok = false;
};

// One line of code points in visual order, made of runs of one level, face and script.
struct Run
{
    // The range refers to the line in logical order and stays so when the runs themselves are
    // reordered for display.
    size_t start = 0, length = 0;
    FriBidiLevel level = 0;
    uint16_t face = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};
} // namespace

float ShapedText::widthEm() const
{
    float widest = 0;
    for (const ShapedLine& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

Size ShapedText::size(float fontSize) const
{
    // Every line has the same height, so two lines at a lineHeight of 1.2 and a font size of 20
    // are 48 high. A text without lines measures zero both ways.
    return Size(widthEm() * fontSize, static_cast<float>(lines.size()) * lineHeight * fontSize);
}

// The state behind the shaper: opened fonts, resolved font names and finished layouts. The public
// methods take the mutex and then call in here; these methods do not lock, and must not call back
// into the locking ones, since the mutex is not recursive.
struct TextShaper::Impl
{
    std::mutex mutex;
    // Glyphs and runs name a font by its index here, so entries are appended and not removed or
    // moved. Appending may reallocate, which ends references to elements.
    std::vector<Face> faces;
    std::unordered_map<std::string, uint16_t> byPath;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> layouts;
    // Font names to files, for the search paths they were found with.
    std::unordered_map<std::string, std::string> files;
    // The search paths that files was filled under; fileFor compares them with the current ones.
    std::vector<std::string> filesFor;
    // One buffer is reused by every run that shapeLine shapes, which is possible because callers
    // hold the mutex.
    hb_buffer_t* buffer = hb_buffer_create();

    ~Impl()
    {
        for (Face& f : faces)
        {
            // A font that failed to open leaves null here, which HarfBuzz's destroy functions
            // accept.
            hb_font_destroy(f.font);
            hb_face_destroy(f.face);
        }
        hb_buffer_destroy(buffer);
    }

    // Opens a font once per path and returns its index. A failure is stored as well, so a missing
    // file is not tried again for each text.
    uint16_t faceOf(const std::string& path)
    {
        auto it = byPath.find(path);
        if (it != byPath.end())
            return it->second;
        Face f;
        f.path = path;
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (blob)
        {
            f.face = hb_face_create(blob, 0);
            // The face holds its own reference to the blob, so ours is released here.
            hb_blob_destroy(blob);
            // HarfBuzz returns an empty face for data it cannot read as a font, so the glyph count
            // is what tells a real font apart.
            f.ok = hb_face_get_glyph_count(f.face) > 0;
        }
        if (f.ok)
        {
            f.upem = static_cast<float>(std::max(1u, hb_face_get_upem(f.face)));
            f.font = hb_font_create(f.face);
            hb_ot_font_set_funcs(f.font);
            // Positions in font units, turned into em here: one layout for every size, and no rounding.
            hb_font_set_scale(f.font, static_cast<int>(f.upem), static_cast<int>(f.upem));
            hb_font_extents_t extents{};
            hb_font_get_h_extents(f.font, &extents);
            f.ascent = static_cast<float>(extents.ascender) / f.upem;
            // HarfBuzz gives the descender as a negative number below the baseline; here it
            // becomes a positive depth. With 2048 units per em, -483 becomes about 0.236.
            f.descent = -static_cast<float>(extents.descender) / f.upem;
            f.gap = static_cast<float>(extents.line_gap) / f.upem;
            // A font without usable vertical metrics would give lines of no height, so the default
            // proportions are put back.
            if (f.ascent + f.descent <= 0)
                f.ascent = 0.8f, f.descent = 0.2f;
            f.colour = hb_ot_color_has_png(f.face) || hb_ot_color_has_layers(f.face);
        }
        else
        {
            static std::set<std::string> reported;
            if (reported.insert(path).second)
                log("text: cannot open the font %s", path.c_str());
        }
        auto index = static_cast<uint16_t>(faces.size());
        faces.push_back(std::move(f));
        byPath[path] = index;
        return index;
    }

    // One missing character rejects the font for the whole cluster, so a letter and its accent are
    // not split between fonts.
    bool covers(uint16_t face, const uint32_t* cps, size_t count)
    {
        const Face& f = faces[face];
        if (!f.ok)
            return false;
        for (size_t i = 0; i < count; ++i)
        {
            hb_codepoint_t glyph = 0;
            if (!hb_font_get_nominal_glyph(f.font, cps[i], &glyph) && !isIgnorable(cps[i]))
                return false;
        }
        return true;
    }

    std::string fileFor(const std::string& fontName)
    {
        FileUtils* files_ = FileUtils::getInstance();
        // The same name may lead to another file under new search paths. The layouts can stay, as
        // they are keyed by the resolved file and not by the name.
        if (files_->getSearchPaths() != filesFor)
        {
            files.clear();
            filesFor = files_->getSearchPaths();
        }
        auto it = files.find(fontName);
        if (it != files.end())
            return it->second;
        std::string path;
        if (!fontName.empty() && hasFontExtension(fontName))
            path = files_->fullPathForFilename(fontName);
        // A file that exists but is no font falls back too (reported once when opened).
        if (!path.empty() && !faces[faceOf(path)].ok)
            path.clear();
        if (path.empty())
            path = defaultFontPath();
        // Fallback results are remembered too, so an unknown name is searched for once per set of
        // search paths.
        return files[fontName] = path;
    }

    ShapedLine shapeLine(const std::vector<uint32_t>& cps, const std::vector<uint16_t>& chain)
    {
        ShapedLine line;
        const size_t n = cps.size();
        if (n == 0)
            return line;
        // Each grapheme cluster in the first font that has all of it (an emoji first in the emoji font).
        std::vector<uint16_t> faceOfCp(n, chain.front());
        std::vector<size_t> bounds = graphemeBoundaries(cps);
        uint16_t emoji = faceOf(emojiFontPath());
        for (size_t b = 0; b + 1 < bounds.size(); ++b)
        {
            const uint32_t* cluster = cps.data() + bounds[b];
            size_t count = bounds[b + 1] - bounds[b];
            // When no font covers the cluster, it stays with the first of the chain, which shapes
            // it with its missing-glyph shape.
            uint16_t chosen = chain.front();
            if (wantsEmoji(cluster, count) && covers(emoji, cluster, count))
                chosen = emoji;
            else
            {
                for (uint16_t face : chain)
                    if (covers(face, cluster, count))
                    {
                        chosen = face;
                        break;
                    }
            }
            std::fill(faceOfCp.begin() + static_cast<long>(bounds[b]),
                      faceOfCp.begin() + static_cast<long>(bounds[b + 1]), chosen);
        }
        // The bidirectional levels, the paragraph's direction taken from its first strong character.
        std::vector<FriBidiCharType> types(n);
        std::vector<FriBidiBracketType> brackets(n);
        std::vector<FriBidiLevel> levels(n);
        const auto* chars = reinterpret_cast<const FriBidiChar*>(cps.data());
        // The bracket types are worked out from the character types, so this call must come first.
        fribidi_get_bidi_types(chars, static_cast<FriBidiStrIndex>(n), types.data());
        fribidi_get_bracket_types(chars, static_cast<FriBidiStrIndex>(n), types.data(), brackets.data());
        FriBidiParType direction = FRIBIDI_PAR_ON;
        // A return of zero means failure; the line is then laid out left to right at level 0.
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(n),
                                                &direction, levels.data()) == 0)
            std::fill(levels.begin(), levels.end(), 0);
        // Scripts, where common characters (digits, spaces, punctuation) join the script around them.
        hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
        std::vector<hb_script_t> scripts(n);
        hb_script_t last = HB_SCRIPT_INVALID;
        for (size_t i = 0; i < n; ++i)
        {
            hb_script_t s = hb_unicode_script(unicode, cps[i]);
            if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN)
                s = last;
            else if (last == HB_SCRIPT_INVALID)
                std::fill(scripts.begin(), scripts.begin() + static_cast<long>(i), s);
            scripts[i] = last = s;
        }
        // A line with no character of a definite script, such as one of digits alone, is shaped as
        // common.
        if (last == HB_SCRIPT_INVALID)
            std::fill(scripts.begin(), scripts.end(), HB_SCRIPT_COMMON);
        std::vector<Run> runs;
        for (size_t i = 0; i < n; ++i)
        {
            if (runs.empty() || levels[i] != runs.back().level || faceOfCp[i] != runs.back().face ||
                scripts[i] != runs.back().script)
                runs.push_back({i, 0, levels[i], faceOfCp[i], scripts[i]});
            ++runs.back().length;
        }
        // The runs in visual order: from the highest level down to the lowest odd one, every stretch of
        // runs at that level or above is reversed.
        int highest = 0, lowestOdd = 1000;
        for (const Run& r : runs)
        {
            highest = std::max(highest, static_cast<int>(r.level));
            if (r.level % 2 == 1)
                lowestOdd = std::min(lowestOdd, static_cast<int>(r.level));
        }
        // With runs A B C D at levels 0, 1, 2, 1, level 2 reverses C alone, then level 1 reverses
        // B C D, giving A D C B. Without an odd level lowestOdd stays at 1000 and nothing moves.
        for (int level = highest; level >= lowestOdd && level > 0; --level)
        {
            for (size_t i = 0; i < runs.size();)
            {
                if (runs[i].level < level)
                {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < runs.size() && runs[j].level >= level)
                    ++j;
                std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
                i = j;
            }
        }
        // The pen runs on across all runs in em, so its final value is the width of the line.
        float pen = 0;
        for (const Run& r : runs)
        {
            const Face& f = faces[r.face];
            if (!f.ok)
                continue;
            hb_buffer_clear_contents(buffer);
            // The whole line is passed with the run as a range in it, so HarfBuzz sees the
            // neighbouring characters and can choose joined letter forms at the run's edges.
            hb_buffer_add_codepoints(buffer, cps.data(), static_cast<int>(n), static_cast<unsigned>(r.start),
                                     static_cast<int>(r.length));
            // For right-to-left runs HarfBuzz returns the glyphs already in visual order, so the
            // loop below can place them from left to right in either case.
            hb_buffer_set_direction(buffer, r.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer, r.script);
            // A fixed language: the layout must not follow the machine's locale.
            hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
            hb_shape(f.font, buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
            for (unsigned g = 0; g < count; ++g)
            {
                ShapedGlyph glyph;
                glyph.face = r.face;
                glyph.glyph = infos[g].codepoint;
                // The offset shifts this glyph alone, as for an accent over its letter; just the
                // advance moves the pen.
                glyph.x = pen + static_cast<float>(positions[g].x_offset) / f.upem;
                glyph.y = static_cast<float>(positions[g].y_offset) / f.upem;
                line.glyphs.push_back(glyph);
                pen += static_cast<float>(positions[g].x_advance) / f.upem;
            }
        }
        line.width = pen;
        return line;
    }

    std::shared_ptr<const ShapedText> shape(const std::string& utf8, const std::string& file)
    {
        std::string key;
        key.reserve(file.size() + utf8.size() + 1);
        // The zero byte keeps the file and the text apart in the key, so different pairs cannot
        // run together into the same string.
        key.append(file).push_back('\0');
        key.append(utf8);
        auto it = layouts.find(key);
        if (it != layouts.end())
            return it->second;
        auto text = std::make_shared<ShapedText>();
        std::vector<uint16_t> chain;
        for (const std::string& path :
             {file, std::string(defaultFontPath()), std::string(cjkFontPath()), std::string(emojiFontPath())})
        {
            uint16_t face = faceOf(path);
            // The requested file is often the default font as well, so duplicates are dropped
            // while the order of preference is kept.
            if (faces[face].ok && std::find(chain.begin(), chain.end(), face) == chain.end())
                chain.push_back(face);
        }
        // shapeLine needs a first font even if none opened. Its runs are then skipped, giving
        // lines of zero width with the default height of 1 em.
        if (chain.empty())
            chain.push_back(faceOf(file));
        // Height and ascent come from the first usable font alone, so a fallback glyph or an emoji
        // does not change the line spacing.
        const Face& primary = faces[chain.front()];
        text->ascent = primary.ascent;
        text->lineHeight = primary.ascent + primary.descent + primary.gap;
        for (size_t start = 0; start < utf8.size();)
        {
            // Without a further line break, find gives npos and the minimum takes the text's end.
            // For "a\n" the end is 1, so the line "a" is followed by the empty one added below.
            size_t end = std::min(utf8.find('\n', start), utf8.size());
            std::vector<uint32_t> cps;
            for (size_t i = start; i < end;)
            {
                // A malformed sequence's bytes stand for themselves.
                uint32_t cp = utf8Next(utf8, i);
                cps.push_back(cp <= 0x10FFFF ? cp : 0xFFFD);
            }
            text->lines.push_back(shapeLine(cps, chain));
            // A text that ends in a line break has an empty last line.
            if (end + 1 == utf8.size())
                text->lines.emplace_back();
            start = end + 1;
        }
        // Callers that still hold a dropped layout keep it alive through their shared pointer.
        if (layouts.size() >= kMaxLayouts)
            layouts.clear();
        return layouts[key] = text;
    }
};

TextShaper::TextShaper() : impl_(std::make_unique<Impl>()) {}
TextShaper::~TextShaper() = default;

TextShaper& TextShaper::getInstance()
{
    static TextShaper instance;
    return instance;
}

std::string TextShaper::fontFileFor(const std::string& fontName)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->fileFor(fontName);
}

std::shared_ptr<const ShapedText> TextShaper::shape(const std::string& utf8, const std::string& fontName)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // The name is resolved and the text shaped under one lock, so another thread cannot change the
    // tables in between.
    return impl_->shape(utf8, impl_->fileFor(fontName));
}

std::shared_ptr<const ShapedText> TextShaper::shapeInFile(const std::string& utf8, const std::string& fontFile)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->shape(utf8, fontFile);
}

std::string TextShaper::facePath(uint16_t face)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // An index that names no font gives an empty path. The path is returned by value, so it does
    // not depend on the font list after the lock is released.
    return face < impl_->faces.size() ? impl_->faces[face].path : std::string();
}

bool TextShaper::faceIsColour(uint16_t face)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return face < impl_->faces.size() && impl_->faces[face].colour;
}

const char* TextShaper::defaultFontPath()
{
    // fileFor returns this path without checking that it opens; if it does not, shape leaves it
    // out of the chain and goes on to the next font.
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

const char* TextShaper::cjkFontPath()
{
    // This font stands after the default one in the chain, so it serves clusters which the fonts
    // before it lack.
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

const char* TextShaper::emojiFontPath()
{
    // Clusters that ask for an emoji try this font first; for other text it comes last in the
    // chain.
    return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}

} // namespace engine
