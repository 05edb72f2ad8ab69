// The generated assets: every name of the asset lists exists below the resource root with the promised form.
#include "engine/FileUtils.h"
#include "engine/Plist.h"
#include "engine/Texture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The lists are read here on their own terms (not through the generator's reader), so a fault in the
// generator's reading of a line shows up as a missing or different file.
struct ListedPicture
{
    std::string name;
    int width = 0;
    int height = 0;
    // List file and line number, such as "list.txt:12", so that a failure points at the entry to
    // look at.
    std::string origin;
    std::string shape;
    bool ownLabel = false; // the line gives a LABEL (or "-")
};

// One "sheet" line together with the names from the "frames" lines that follow it.
struct ListedSheet
{
    std::string plist;
    std::vector<std::string> frames;
    std::string origin;
};

struct Lists
{
    std::vector<ListedPicture> pictures;
    std::vector<ListedSheet> sheets;
    std::vector<std::string> sounds;
    std::vector<std::string> videos;
    std::vector<std::string> fonts;
};

// Splits a line at white space, but keeps a quoted phrase together as one field without its
// quotes. The words of a phrase are joined again with single spaces, so a run of blanks inside
// quotes shrinks to one.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
    {
        if (word.front() == '"')
        {
            std::string rest = word;
            // The size check is for a lone quote mark: its first character is also its last, and
            // it must not count as a phrase already closed.
            while (rest.size() < 2 || rest.back() != '"')
            {
                std::string more;
                if (!(in >> more))
                    break;
                rest += " " + more;
            }
            word = rest.substr(1, rest.size() - 2);
        }
        fields.push_back(word);
    }
    return fields;
}

// NAME or NAME RANGE, where a NAME with '%' takes the range that follows it.
std::vector<std::string> namesAt(const std::vector<std::string>& fields, size_t& at)
{
    // The position moves past what was read, so the caller goes on at the field behind the name,
    // or behind its range.
    const std::string name = fields.at(at++);
    if (name.find('%') == std::string::npos)
        return {name};
    const std::string range = fields.at(at++);
    // "3-5" gives 3, 4 and 5, while a range without a dash, such as "7", gives just that one
    // number.
    size_t dash = range.find('-');
    int first = std::stoi(range.substr(0, dash));
    int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i)
    {
        char text[256];
        // The listed name is itself the format, so it may hold one int conversion and no other:
        // "a%02d.png" with 3 becomes "a03.png".
        std::snprintf(text, sizeof text, name.c_str(), i);
        names.emplace_back(text);
    }
    return names;
}

// Reads "1920x1080" as 1920 and 1080. With "1920x" only one number converts and the result is
// false, though the width has been written by then.
bool sizeOf(const std::string& text, int& w, int& h)
{
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2;
}

// Turns the lines of every .txt list into one set of expectations, choosing by the first word of
// each line. A line with too few fields makes at() throw, and an unknown first word is reported as
// a failure while reading goes on.
Lists readLists()
{
    Lists lists;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(DARTS_SOURCE_DIR "/tools/assets"))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    // A directory is walked in no promised order; sorting makes the order of entries and failures
    // the same on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line))
        {
            ++number;
            std::vector<std::string> f = fieldsOf(line);
            if (f.empty() || f[0][0] == '#')
                continue;
            std::string origin = file.filename().string() + ":" + std::to_string(number);
            // Field 0 is the kind. After namesAt the position is 2 for a plain name and 3 for a
            // name with a range, and the fields behind it are counted from there.
            size_t at = 1;
            if (f[0] == "picture")
            {
                std::vector<std::string> names = namesAt(f, at);
                ListedPicture p;
                EXPECT_TRUE(sizeOf(f.at(at), p.width, p.height)) << origin;
                const std::string shape = f.at(at + 1);
                // From the position on come the size, the shape and one more field, and then the
                // label. A plain name with a label makes six fields, and 6 > 2 + 3 holds; without
                // the label there are five and it does not.
                const bool ownLabel = f.size() > at + 3;
                for (const std::string& n : names)
                    lists.pictures.push_back({n, p.width, p.height, origin, shape, ownLabel});
            }
            else if (f[0] == "sheet")
                lists.sheets.push_back({f.at(1), {}, origin});
            else if (f[0] == "frames")
            {
                std::vector<std::string> names = namesAt(f, at);
                // The names go to the sheet read last, so a "sheet" line has to come before its
                // "frames" lines. Several such lines add up.
                lists.sheets.back().frames.insert(lists.sheets.back().frames.end(), names.begin(), names.end());
            }
            else if (f[0] == "sound")
            {
                std::vector<std::string> names = namesAt(f, at);
                lists.sounds.insert(lists.sounds.end(), names.begin(), names.end());
            }
            else if (f[0] == "video")
                lists.videos.push_back(f.at(1));
            else if (f[0] == "font")
                lists.fonts.push_back(f.at(1));
            else
                ADD_FAILURE() << origin << ": unknown kind " << f[0];
        }
    }
    return lists;
}

const Lists& lists()
{
    // Read on first use and then shared, so a failure in the reading is reported in whichever test
    // asks first. If the reading throws, nothing is kept and the next caller reads again.
    static const Lists all = readLists();
    return all;
}

// The tests below take an empty result to mean that the file was not found.
std::string fullPath(const std::string& name)
{
    return engine::FileUtils::getInstance()->fullPathForFilename(name);
}

// Gives the first n bytes, or fewer when the file is shorter, and an empty string when it cannot
// be opened.
std::string head(const std::string& path, size_t n)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    // Cut to what was really read, so that a short file shows in the length instead of passing as
    // zero bytes.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// True when every pixel of a rect picture inside its rim (and the few pixels JPEG blurs beside it) has
// the colour of its centre: nothing is drawn on the fill.
bool plainInside(const std::string& full, int width, int height)
{
    SDL_Surface* loaded = IMG_Load(full.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded)
        return false;
    // The conversion gives every picture four bytes per pixel in the order red, green, blue,
    // alpha, whatever the file held. The pixel arithmetic below relies on that.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The converted surface is a copy, so the loaded one can go at once, before the early return
    // for a failed conversion.
    SDL_FreeSurface(loaded);
    if (!rgba)
        return false;
    // Rows are stepped by the pitch, as a row in memory may be longer than its visible pixels.
    auto pixel = [&](int x, int y)
    { return static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch + x * 4; };
    // A 1920x1080 picture gets 2 * 27 + 8 = 62 pixels of margin, and a small one gets at least 10.
    // With a side of 20 pixels or less nothing is left inside, and the picture counts as plain.
    const int margin = 2 * std::max(1, std::min(width, height) / 40) + 8;
    const uint8_t* centre = pixel(width / 2, height / 2);
    bool plain = true;
    // Red, green and blue may each differ from the centre by up to 12; alpha is not compared. The
    // first pixel beyond that ends both loops.
    for (int y = margin; plain && y < height - margin; ++y)
        for (int x = margin; plain && x < width - margin; ++x)
            for (int c = 0; c < 3; ++c)
                plain = plain && std::abs(pixel(x, y)[c] - centre[c]) <= 12;
    SDL_FreeSurface(rgba);
    return plain;
}

} // namespace

// The other tests loop over these lists and would pass without checking anything if one were
// empty.
TEST(Assets, ListsNameEveryKindOfAsset)
{
    EXPECT_FALSE(lists().pictures.empty());
    EXPECT_FALSE(lists().sheets.empty());
    EXPECT_FALSE(lists().sounds.empty());
    EXPECT_FALSE(lists().videos.empty());
    EXPECT_FALSE(lists().fonts.empty());
}

TEST(Assets, PicturesExistWithTheListedSizeAndFormat)
{
    for (const ListedPicture& p : lists().pictures)
    {
        SCOPED_TRACE(p.origin + " " + p.name);
        std::string full = fullPath(p.name);
        ASSERT_FALSE(full.empty());
        int w = 0, h = 0;
        ASSERT_TRUE(engine::readImageSize(full, w, h));
        EXPECT_EQ(w, p.width);
        EXPECT_EQ(h, p.height);
        bool jpeg = p.name.size() > 4 && p.name.compare(p.name.size() - 4, 4, ".jpg") == 0;
        // The first bytes tell the real format, so a PNG saved under a .jpg name is caught. Names
        // with any other ending must hold PNG data.
        std::string magic = head(full, 4);
        if (jpeg)
            EXPECT_EQ(magic.substr(0, 2), "\xFF\xD8");
        else
            EXPECT_EQ(magic, "\x89PNG");
    }
}

TEST(Assets, FrameListsParseAndTheirFramesLieInsideDistinctPartsOfTheirPictures)
{
    for (const ListedSheet& sheet : lists().sheets)
    {
        SCOPED_TRACE(sheet.origin + " " + sheet.plist);
        std::string full = fullPath(sheet.plist);
        ASSERT_FALSE(full.empty());
        engine::PlistValue root;
        std::string error;
        ASSERT_TRUE(engine::parsePlist(engine::FileUtils::getInstance()->getStringFromFile(full), root, error))
            << error;
        const engine::PlistValue* texture = root.find("texture");
        const engine::PlistValue* frames = root.find("frames");
        ASSERT_TRUE(texture && texture->type == engine::PlistValue::Type::String);
        ASSERT_TRUE(frames && frames->type == engine::PlistValue::Type::Dict);

        // The picture is named relative to the frame list's folder, beside it.
        std::string dir = sheet.plist.substr(0, sheet.plist.rfind('/') + 1);
        // The last six characters are ".plist", so "ui/a.plist" must name "a.png" and lead to
        // "ui/a.png".
        EXPECT_EQ(dir + texture->string, sheet.plist.substr(0, sheet.plist.size() - 6) + ".png");
        int width = 0, height = 0;
        // The bounds below come from the picture file itself, not from anything the frame list
        // says about it.
        ASSERT_TRUE(engine::readImageSize(fullPath(dir + texture->string), width, height));

        // Equal counts, together with finding each listed name below, mean that the frame list
        // holds no extra frames either.
        EXPECT_EQ(frames->dict.size(), sheet.frames.size());
        struct Box
        {
            long long x, y, w, h;
        };
        std::vector<std::pair<std::string, Box>> boxes;
        for (const std::string& name : sheet.frames)
        {
            const engine::PlistValue* f = frames->find(name);
            ASSERT_TRUE(f) << "no frame " << name;
            Box b{};
            // Each field name is paired with the place in the box that its value goes to.
            for (auto [field, value] : {std::pair{"x", &b.x}, {"y", &b.y}, {"w", &b.w}, {"h", &b.h}})
            {
                const engine::PlistValue* v = f->find(field);
                ASSERT_TRUE(v && v->type == engine::PlistValue::Type::Integer) << name << " " << field;
                *value = v->integer;
            }
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.w > 0 && b.h > 0 && b.x + b.w <= width && b.y + b.h <= height)
                << name << " lies outside the " << width << "x" << height << " picture";
            // Boxes that only touch are allowed: with one from x 0 to 10 and the next starting at
            // 10, 10 < 10 is false. Each box meets only those before it, so a pair is compared
            // once.
            for (const auto& [other, o] : boxes)
                EXPECT_FALSE(b.x < o.x + o.w && o.x < b.x + b.w && b.y < o.y + o.h && o.y < b.y + b.h)
                    << name << " overlaps " << other;
            boxes.emplace_back(name, b);
        }
    }
}

TEST(Assets, NoFrameNameIsInTwoSheets)
{
    // The sprite-frame cache keeps one frame per name: a second sheet would silently replace the first.
    std::map<std::string, std::string> seen;
    for (const ListedSheet& sheet : lists().sheets)
        for (const std::string& name : sheet.frames)
        {
            // emplace leaves an existing entry alone, so on a clash the iterator still gives the
            // sheet that had the name first. A name listed twice in one sheet fails too.
            auto [it, fresh] = seen.emplace(name, sheet.plist);
            EXPECT_TRUE(fresh) << name << " is in " << it->second << " and " << sheet.plist;
        }
}

TEST(Assets, SoundsAreWaveDataUnderTheirListedNames)
{
    for (const std::string& name : lists().sounds)
    {
        SCOPED_TRACE(name);
        std::string full = fullPath(name);
        ASSERT_FALSE(full.empty());
        // 44 bytes is the plain wave header: RIFF, the format block and then the data mark at byte
        // 36. A file with another block in between would fail here.
        std::string h = head(full, 44);
        ASSERT_EQ(h.size(), 44u);
        EXPECT_EQ(h.substr(0, 4), "RIFF");
        EXPECT_EQ(h.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(h.substr(36, 4), "data");
        EXPECT_GT(std::filesystem::file_size(full), 44u + 1000u); // a tone, not an empty clip
    }
}

// The online turn timer played "audio/timer.mp3", which no list named, so its last 15 seconds ticked in
// silence with a "sound not found" log line each second. Every sound and picture the game's sources name
// by a whole literal is generated.
TEST(Assets, EverySoundAndPictureTheSourcesNameExists)
{
    // The first group is the name without its quotes. Names with a '%' are left out, since they
    // are completed only at run time.
    const std::regex named("\"((audio|video)/[^\"%]+|Res/[^\"%]+\\.(png|jpg|plist))\"");
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DARTS_SOURCE_DIR "/Classes"))
    {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
            continue;
        std::ifstream in(entry.path());
        // The extra brackets round the first iterator keep the line from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it)
        {
            const std::string name = (*it)[1];
            if (name.find('.') == std::string::npos || name.ends_with(".h"))
                continue; // an include, not an asset
            ++found;
            EXPECT_FALSE(fullPath(name).empty()) << name << " (named in " << entry.path().filename() << ")";
        }
    }
    // Guards the search itself: a pattern or folder that matched nothing would otherwise pass.
    EXPECT_GT(found, 100);
}

TEST(Assets, VideosAndFontsExist)
{
    for (const std::string& name : lists().videos)
    {
        std::string full = fullPath(name);
        ASSERT_FALSE(full.empty()) << name;
        EXPECT_GT(std::filesystem::file_size(full), 0u) << name;
    }
    for (const std::string& name : lists().fonts)
    {
        std::string full = fullPath(name);
        ASSERT_FALSE(full.empty()) << name;
        // The length is given because the bytes begin with a zero, where a plain C string would
        // end.
        EXPECT_EQ(head(full, 4), std::string("\0\1\0\0", 4)) << name << " is not a TrueType font";
    }
}

// The placeholders printed their file names over the live game ("varorozer_changePlayer_bg" across the
// turn banner, "game_bg0" beside the results screen's buttons). A flat picture whose line gives no words
// shows nothing over its fill, whatever its size.
TEST(Assets, PicturesWithoutWordsOfTheirOwnShowNoText)
{
    int backgrounds = 0;
    int checked = 0;
    for (const ListedPicture& p : lists().pictures)
    {
        if (p.shape != "rect" || p.ownLabel)
            continue;
        SCOPED_TRACE(p.origin + " " + p.name);
        const std::string full = fullPath(p.name);
        ASSERT_FALSE(full.empty());
        EXPECT_TRUE(plainInside(full, p.width, p.height));
        // The comparison adds 1 for a picture of full-screen size and 0 for a smaller one.
        backgrounds += p.width >= 1920 && p.height >= 1080;
        ++checked;
    }
    EXPECT_GE(backgrounds, 8) << "the game backgrounds of the 01 and count-up screens";
    // At least one checked picture must be smaller than the backgrounds.
    EXPECT_GT(checked, backgrounds);
}
