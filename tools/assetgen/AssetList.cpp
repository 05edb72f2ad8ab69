// Reads the asset lists: one asset (or one run of indexed assets) a line, lines starting with '#' are comments.
#include "AssetList.h"

#include "NamePattern.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace assetgen
{

namespace
{

// Turns asset list text into the entry vectors that the class hands out. readFile loads a file for
// readText, which splits each line into fields and passes them to readLine; that picks a branch by
// the first field, expands indexed names and appends entries. Failures travel up as false plus a
// message, to which readText adds the file and line. Entries pile up over calls, and those
// appended before a bad line stay. The order of lines matters, because frames go to the last sheet
// read. Clashes between entries are found only by validate, so it belongs after the last list.
constexpr int kMaxRun = 1000;
constexpr int kMaxSide = 4096;

// Splits a line into fields at blanks; "double quoted" fields may hold blanks. A line whose first field
// begins with '#' is a comment ('#' inside a line is a colour).
bool splitFields(const std::string& line, std::vector<std::string>& fields, std::string& error)
{
    fields.clear();
    size_t i = 0;
    while (i < line.size())
    {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r')
        {
            ++i;
            continue;
        }
        if (c == '#' && fields.empty())
            break;
        std::string field;
        // A quote counts only where a field starts: a"b c" gives the two fields a"b and c". A pair
        // of quotes with nothing between them gives an empty field, which still counts as a field.
        if (c == '"')
        {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
            {
                error = "unterminated quote";
                return false;
            }
            field = line.substr(i + 1, end - i - 1);
            i = end + 1;
        }
        else
        {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                field += line[i++];
        }
        fields.push_back(field);
    }
    return true;
}

// Takes digits only, so a sign or a blank fails. Six digits at most keep the value at or below
// 999999, which cannot overflow an int. On failure value may hold a partial result: "12x" leaves
// 12.
bool parseInt(const std::string& text, int& value)
{
    if (text.empty() || text.size() > 6)
        return false;
    value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// "5" gives the range 5 to 5 and "1-20" gives 1 to 20. The split is at the first dash, so "-5"
// fails on its empty left part and "1-2-3" fails on "2-3".
bool parseRange(const std::string& text, int& first, int& last)
{
    size_t dash = text.find('-');
    if (dash == std::string::npos)
    {
        if (!parseInt(text, first))
            return false;
        last = first;
    }
    else if (!parseInt(text.substr(0, dash), first) || !parseInt(text.substr(dash + 1), last))
        return false;
    // Both ends are included, so 1-1000 (a difference of 999) just passes and 0-1000 is refused.
    // This bounds how many names one line can make.
    return last >= first && last - first < kMaxRun;
}

// Takes WxH with a small x: "64x32" gives 64 and 32, while "64x32x2" fails because "32x2" is no
// number. Zero is refused and 4096 is still allowed. The outputs may be changed even when the
// result is false.
bool parseSize(const std::string& text, int& width, int& height)
{
    size_t x = text.find('x');
    return x != std::string::npos && parseInt(text.substr(0, x), width) && parseInt(text.substr(x + 1), height) &&
           width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A steady colour for a name, so that unrelated placeholders look different but every build looks the same.
Colour colourOfName(const std::string& name)
{
    // A 32-bit FNV-1a hash: unsigned arithmetic wraps the same way everywhere, and reading the
    // bytes as unsigned keeps the result independent of whether char is signed.
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    static const Colour palette[] = {{214, 69, 65},  {52, 120, 198}, {230, 180, 40}, {60, 160, 90},
                                     {150, 80, 190}, {230, 120, 40}, {40, 170, 180}, {200, 70, 140}};
    // With eight entries, different names can still share a colour. Adding, removing or reordering
    // entries changes the colours that existing names get.
    return palette[h % (sizeof palette / sizeof palette[0])];
}

// Tries auto, then the named colours, then #rrggbb. Names must match in small letters, while hex
// digits may be in either case. The name argument matters only for auto, and colour keeps its old
// value on failure.
bool parseColour(const std::string& text, const std::string& name, Colour& colour)
{
    static const std::map<std::string, Colour> named = {
        {"red", {214, 69, 65}},     {"blue", {52, 120, 198}},   {"yellow", {230, 200, 40}}, {"green", {60, 160, 90}},
        {"purple", {150, 80, 190}}, {"orange", {230, 120, 40}}, {"cyan", {40, 170, 180}},   {"pink", {220, 100, 160}},
        {"white", {255, 255, 255}}, {"grey", {128, 128, 128}},  {"black", {20, 20, 20}},    {"gold", {225, 180, 50}},
        {"navy", {25, 40, 90}},     {"brown", {140, 90, 50}}};
    if (text == "auto")
    {
        colour = colourOfName(name);
        return true;
    }
    if (auto it = named.find(text); it != named.end())
    {
        colour = it->second;
        return true;
    }
    if (text.size() != 7 || text[0] != '#')
        return false;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = hexDigit(text[1 + i])) < 0)
            return false;
    // Each pair of digits makes one channel: "#ff8000" gives 15*16+15 = 255, 8*16+0 = 128 and 0.
    colour = {static_cast<uint8_t>(v[0] * 16 + v[1]), static_cast<uint8_t>(v[2] * 16 + v[3]),
              static_cast<uint8_t>(v[4] * 16 + v[5])};
    return true;
}

bool parseShape(const std::string& text, Shape& shape)
{
    static const std::map<std::string, Shape> shapes = {
        {"rect", Shape::Rect},       {"round", Shape::Round}, {"circle", Shape::Circle}, {"diamond", Shape::Diamond},
        {"stripes", Shape::Stripes}, {"ring", Shape::Ring},   {"none", Shape::None}};
    auto it = shapes.find(text);
    if (it == shapes.end())
        return false;
    shape = it->second;
    return true;
}

// Writes marks only for the mark0 to mark3 forms, so the caller has to set it beforehand for the
// other drawings.
bool parseDrawing(const std::string& text, Drawing& drawing, int& marks)
{
    static const std::map<std::string, Drawing> drawings = {{"closed", Drawing::Closed},
                                                            {"miss", Drawing::Miss},
                                                            {"figure", Drawing::Figure},
                                                            {"fallen", Drawing::Fallen},
                                                            {"help", Drawing::Help}};
    // The exact length keeps "mark10" out. "mark2" gives Marks with a count of 2, "mark0" becomes
    // the same drawing as "miss", and "mark4" falls through to the table and fails there.
    if (text.size() == 5 && text.compare(0, 4, "mark") == 0 && text[4] >= '0' && text[4] <= '3')
    {
        marks = text[4] - '0';
        drawing = marks == 0 ? Drawing::Miss : Drawing::Marks;
        return true;
    }
    auto it = drawings.find(text);
    if (it == drawings.end())
        return false;
    drawing = it->second;
    return true;
}

// LOOK is a SHAPE, a DRAWING on nothing, or SHAPE+DRAWING.
bool parseLook(const std::string& text, PictureEntry& picture)
{
    // Cleared first because a look that is only a shape returns without touching the drawing or
    // the count.
    picture.drawing = Drawing::None;
    picture.marks = 0;
    size_t plus = text.find('+');
    if (plus == std::string::npos)
    {
        if (parseShape(text, picture.shape))
            return true;
        // parseShape leaves the shape alone when it fails, so without this line a bare drawing
        // would keep the entry's default Rect behind it.
        picture.shape = Shape::None;
        return parseDrawing(text, picture.drawing, picture.marks);
    }
    // "circle+mark2" gives Circle, Marks and a count of 2. The shape must come first, and an empty
    // side, as in "+miss", is refused.
    return parseShape(text.substr(0, plus), picture.shape) &&
           parseDrawing(text.substr(plus + 1), picture.drawing, picture.marks);
}

bool parseFrameLook(const std::string& text, FrameLook& look)
{
    static const std::map<std::string, FrameLook> looks = {
        {"burst", FrameLook::Burst},     {"marker", FrameLook::Marker}, {"glow", FrameLook::Glow},
        {"heal", FrameLook::Heal},       {"coin", FrameLook::Coin},     {"figure", FrameLook::Figure},
        {"monster", FrameLook::Monster}, {"banner", FrameLook::Banner}};
    auto it = looks.find(text);
    if (it == looks.end())
        return false;
    look = it->second;
    return true;
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The length test has to come first, since the unsigned subtraction would wrap for a text
    // shorter than the ending. Case counts: "A.PNG" does not end with ".png".
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The names of a NAME [RANGE] pair starting at fields[at]; `at` moves past what was used.
bool expandNames(const std::vector<std::string>& fields, size_t& at, std::vector<std::string>& names,
                 std::vector<int>& numbers, std::string& error)
{
    if (at >= fields.size())
    {
        error = "a name is missing";
        return false;
    }
    NamePattern pattern;
    if (!pattern.parse(fields[at], error))
        return false;
    // Copied because at moves on here, while the text is still needed as the name or in the
    // message about a missing range.
    const std::string text = fields[at++];
    names.clear();
    numbers.clear();
    if (!pattern.hasIndex())
    {
        // A name without an index gets the number 0 and uses up no range. If a range follows
        // anyway, it is left for the caller, who reads it as the next field.
        names.push_back(text);
        numbers.push_back(0);
        return true;
    }
    int first = 0, last = 0;
    if (at >= fields.size() || !parseRange(fields[at], first, last))
    {
        error = "\"" + text + "\" needs a range such as 1-20 after it";
        return false;
    }
    ++at;
    // names and numbers stay parallel: names[i] was made from numbers[i]. Callers rely on this to
    // format other fields with the same index.
    for (int i = first; i <= last; ++i)
    {
        names.push_back(pattern.format(i));
        numbers.push_back(i);
    }
    return true;
}

// Runs on the expanded names, not on the pattern, and reports the first that fails.
bool checkNames(const std::vector<std::string>& names, std::string& error)
{
    for (const std::string& n : names)
        if (!AssetList::isSafeName(n))
        {
            error = "\"" + n + "\" is not a plain relative name";
            return false;
        }
    return true;
}

} // namespace

bool AssetList::isSafeName(const std::string& name)
{
    // The trailing slash needs its own test: getline yields no empty part after a final '/', so
    // the loop below would accept "a/". Backslashes are refused because Windows takes them as
    // folder separators.
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find('\\') != std::string::npos)
        return false;
    // Reading bytes as unsigned lets UTF-8 names through; as negative chars their bytes would fall
    // below 0x20 and be refused.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f)
            return false;
    std::stringstream parts(name);
    std::string part;
    // Whole parts are compared, so "a/../b" and "a//b" fail while "a..b" passes.
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

bool AssetList::readFile(const std::string& path, std::string& error)
{
    // Binary mode leaves line ends as they are in the file; splitFields treats the '\r' of a CRLF
    // line as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return readText(text.str(), path, error);
}

bool AssetList::readText(const std::string& text, const std::string& fileName, std::string& error)
{
    std::stringstream lines(text);
    std::string line;
    int number = 0;
    // True while the last line with content was a sheet or frames line. Being local, it also stops
    // a list from adding frames to a sheet of an earlier list.
    bool inSheet = false;
    while (std::getline(lines, line))
    {
        ++number;
        std::string origin = fileName + ":" + std::to_string(number);
        std::vector<std::string> fields;
        std::string why;
        if (!splitFields(line, fields, why))
        {
            error = origin + ": " + why;
            return false;
        }
        // Blank and comment lines are skipped before inSheet is set, so they may stand between a
        // sheet and its frames. They still count in the line number.
        if (fields.empty())
            continue;
        // This test also protects readLine, which calls sheets_.back() for a frames line without
        // checking that a sheet exists.
        if (fields[0] == "frames" && !inSheet)
        {
            error = origin + ": frames without a sheet line before them";
            return false;
        }
        if (!readLine(fields, origin, why))
        {
            error = origin + ": " + why;
            return false;
        }
        // After sheet, frames, picture, a further frames line is refused, even though sheets_
        // still has a last entry.
        inSheet = fields[0] == "sheet" || fields[0] == "frames";
    }
    return true;
}

// Expects at least one field, and for frames at least one sheet; readText ensures both. at is the
// next unused field. A run is appended name by name, so a picture line that fails on its third
// name has already added two.
bool AssetList::readLine(const std::vector<std::string>& fields, const std::string& origin, std::string& error)
{
    const std::string& kind = fields[0];
    size_t at = 1;
    std::vector<std::string> names;
    std::vector<int> numbers;
    // Each branch with optional fields calls this once it has taken what it knows and before it
    // appends, so a surplus field is an error instead of being ignored.
    auto done = [&]()
    {
        if (at == fields.size())
            return true;
        error = "unexpected \"" + fields[at] + "\"";
        return false;
    };

    if (kind == "picture")
    {
        if (!expandNames(fields, at, names, numbers, error) || !checkNames(names, error))
            return false;
        PictureEntry picture;
        // Makes sure that fields[at] to fields[at + 2] exist before they are read below.
        if (at + 3 > fields.size())
        {
            error = "picture needs a size, a shape and a colour";
            return false;
        }
        if (!parseSize(fields[at], picture.width, picture.height))
        {
            error = "bad size \"" + fields[at] + "\" (WxH, at most 4096 a side)";
            return false;
        }
        const std::string look = fields[at + 1];
        // The pattern is parsed once here and formatted for each name in the loop, so the look
        // itself can only be judged there.
        NamePattern lookPattern;
        if (!lookPattern.parse(look, error))
            return false;
        const std::string colour = fields[at + 2];
        at += 3;
        std::string label;
        bool ownLabel = at < fields.size();
        if (ownLabel)
            label = fields[at++];
        if (!done())
            return false;
        NamePattern labelPattern;
        // The label may take the index as well. With a name that has no index, the number passed
        // to it is 0.
        if (ownLabel && !labelPattern.parse(label, error))
            return false;
        for (size_t i = 0; i < names.size(); ++i)
        {
            // Each name starts from a copy that holds only the shared size; look, colour and label
            // are worked out anew for it.
            PictureEntry p = picture;
            p.name = names[i];
            p.origin = origin;
            // The look may take the name's index, as "mark%d" does for the marks 1 to 3.
            const std::string lookText = lookPattern.format(numbers[i]);
            if (!parseLook(lookText, p))
            {
                error =
                    "unknown look \"" + lookText +
                    "\" (a shape: rect, round, circle, diamond, stripes, ring, none; a drawing: mark0-mark3, closed, "
                    "miss, figure, fallen, help; or SHAPE+DRAWING)";
                return false;
            }
            // The expanded name is passed, so with auto the pictures of one run can differ in
            // colour.
            if (!parseColour(colour, names[i], p.colour))
            {
                error = "bad colour \"" + colour + "\" (#rrggbb, a colour name or auto)";
                return false;
            }
            if (!endsWith(p.name, ".png") && !endsWith(p.name, ".jpg"))
            {
                error = "\"" + p.name + "\": pictures are .png or .jpg";
                return false;
            }
            // A picture shows only the words of its line: a file name is nothing a player reads.
            p.label = !ownLabel || label == "-" ? "" : labelPattern.format(numbers[i]);
            pictures_.push_back(p);
        }
        return true;
    }
    if (kind == "sheet")
    {
        SheetEntry sheet;
        // The count includes the word sheet itself. Since it is checked in full here, this branch
        // needs no call to done. Without a fifth field the look stays Burst.
        if (fields.size() != 4 && fields.size() != 5)
        {
            error = "sheet needs a frame list name, a frame size, a colour and may give a look";
            return false;
        }
        if (fields.size() == 5 && !parseFrameLook(fields[4], sheet.look))
        {
            error =
                "unknown frame look \"" + fields[4] + "\" (burst, marker, glow, heal, coin, figure, monster, banner)";
            return false;
        }
        sheet.plist = fields[1];
        sheet.origin = origin;
        if (!isSafeName(sheet.plist) || !endsWith(sheet.plist, ".plist"))
        {
            error = "\"" + sheet.plist + "\" is not a plain relative .plist name";
            return false;
        }
        // The 6 is the length of ".plist", which the test above has confirmed: "ui/hero.plist"
        // gives "ui/hero.png".
        sheet.texture = sheet.plist.substr(0, sheet.plist.size() - 6) + ".png";
        if (!parseSize(fields[2], sheet.frameWidth, sheet.frameHeight))
        {
            error = "bad frame size \"" + fields[2] + "\"";
            return false;
        }
        if (!parseColour(fields[3], sheet.plist, sheet.colour))
        {
            error = "bad colour \"" + fields[3] + "\"";
            return false;
        }
        // The sheet goes in without frames; the frames lines that follow fill it in place, and
        // validate refuses one that stays empty.
        sheets_.push_back(sheet);
        return true;
    }
    if (kind == "frames")
    {
        // The reference stays valid because nothing is added to sheets_ in this branch.
        SheetEntry& sheet = sheets_.back();
        if (!expandNames(fields, at, names, numbers, error))
            return false;
        // A size on the frames line replaces the sheet's size for that line's frames only; the
        // sheet keeps its own.
        int width = sheet.frameWidth, height = sheet.frameHeight;
        // at moves on even when the size is bad, which is why the message reads fields[at - 1].
        if (at < fields.size() && !parseSize(fields[at++], width, height))
        {
            error = "bad frame size \"" + fields[at - 1] + "\"";
            return false;
        }
        if (!done())
            return false;
        for (size_t i = 0; i < names.size(); ++i)
        {
            if (names[i].empty() || names[i].find('/') != std::string::npos)
            {
                error = "frame names are plain names without a folder: \"" + names[i] + "\"";
                return false;
            }
            // The range 5-7 gives the numbers 5, 6, 7, the positions 0, 1, 2 and a run length of
            // 3. Each frames line is a run of its own, even within one sheet.
            sheet.frames.push_back(
                {names[i], width, height, numbers[i], static_cast<int>(i), static_cast<int>(names.size())});
        }
        return true;
    }
    if (kind == "sound")
    {
        if (!expandNames(fields, at, names, numbers, error) || !checkNames(names, error))
            return false;
        int ms = 300;
        // A missing length keeps the 300 ms. The number is parsed before its limits are tested,
        // and both limits are themselves allowed.
        if (at < fields.size() && (!parseInt(fields[at++], ms) || ms < 20 || ms > 5000))
        {
            error = "bad length \"" + fields[at - 1] + "\" (20 to 5000 ms)";
            return false;
        }
        if (!done())
            return false;
        for (const std::string& n : names)
            sounds_.push_back({n, ms, origin});
        return true;
    }
    if (kind == "video" || kind == "font")
    {
        if (!expandNames(fields, at, names, numbers, error) || !checkNames(names, error))
            return false;
        std::string title;
        // Only a video takes a title. For a font the extra field stays unused, so done reports it.
        if (kind == "video" && at < fields.size())
            title = fields[at++];
        if (!done())
            return false;
        // All names of a run share the one title, which is empty for fonts.
        for (const std::string& n : names)
            (kind == "video" ? videos_ : fonts_).push_back({n, origin, title});
        return true;
    }
    error = "unknown kind \"" + kind + "\" (picture, sheet, frames, sound, video, font)";
    return false;
}

bool AssetList::validate(std::string& error) const
{
    // One map serves all kinds of asset, so a sound and a picture cannot claim the same name
    // either. Names are compared exactly, including case.
    std::map<std::string, std::string> files; // name -> origin
    auto claim = [&](const std::string& name, const std::string& origin)
    {
        // emplace keeps the first entry when the name is taken, so it->second is the origin of the
        // earlier claim and the message can give both places.
        auto [it, fresh] = files.emplace(name, origin);
        if (!fresh)
            error = origin + ": \"" + name + "\" is already made by " + it->second;
        return fresh;
    };
    for (const auto& p : pictures_)
        if (!claim(p.name, p.origin))
            return false;
    // Kept apart from files, so a frame may have the same name as a file but not as another frame.
    std::map<std::string, std::string> frameNames;
    for (const auto& s : sheets_)
    {
        if (s.frames.empty())
        {
            error = s.origin + ": the sheet " + s.plist + " has no frames";
            return false;
        }
        // The derived texture is claimed too: a picture "ui/hero.png" clashes with the sheet
        // "ui/hero.plist".
        if (!claim(s.plist, s.origin) || !claim(s.texture, s.origin))
            return false;
        for (const auto& f : s.frames)
        {
            // The map spans all sheets and also catches a name repeated within one sheet; the
            // message then names that same sheet.
            auto [it, fresh] = frameNames.emplace(f.name, s.plist);
            if (!fresh)
            {
                error = s.origin + ": the frame \"" + f.name + "\" is also in " + it->second;
                return false;
            }
        }
    }
    for (const auto& s : sounds_)
        if (!claim(s.name, s.origin))
            return false;
    for (const auto& v : videos_)
        if (!claim(v.name, v.origin))
            return false;
    for (const auto& f : fonts_)
        if (!claim(f.name, f.origin))
            return false;
    return true;
}

} // namespace assetgen
