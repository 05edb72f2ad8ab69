// The lists of asset names the generator reads: pictures, sprite sheets with their frames, sounds, videos, fonts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen
{

struct Colour
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

enum class Shape
{
    Rect,
    Round,
    Circle,
    Diamond,
    Stripes
};

struct PictureEntry
{
    std::string name;
    int width = 0;
    int height = 0;
    Shape shape = Shape::Rect;
    Colour colour;
    std::string label;  // empty: no label
    std::string origin; // "file:line", for messages
};

struct FrameEntry
{
    std::string name;
    int width = 0;
    int height = 0;
    int number = 0;   // the index the name was made from, drawn on the frame
    int position = 0; // place within its run of frames, 0-based
    int runLength = 1;
};

struct SheetEntry
{
    std::string plist;
    std::string texture; // the picture's name, beside the frame list
    int frameWidth = 0;
    int frameHeight = 0;
    Colour colour;
    std::vector<FrameEntry> frames;
    std::string origin;
};

struct SoundEntry
{
    std::string name;
    int milliseconds = 300;
    std::string origin;
};

struct PlainEntry
{
    std::string name;
    std::string origin;
};

// One line per asset (or per run of assets, for names with an index):
//   picture NAME [RANGE] WxH SHAPE COLOUR [LABEL]
//   sheet   PLIST WxH COLOUR          (the frames lines that follow belong to it)
//   frames  PATTERN RANGE [WxH]
//   sound   NAME [RANGE] [MILLISECONDS]
//   video   NAME [RANGE]
//   font    NAME
class AssetList
{
public:
    // Appends the assets of one list file; false (and `error` names the file and line) on a bad line.
    bool readFile(const std::string& path, std::string& error);
    bool readText(const std::string& text, const std::string& fileName, std::string& error);
    // False when two assets would write the same file or two frames of any sheets share a name (the
    // frame cache holds one frame per name).
    bool validate(std::string& error) const;

    const std::vector<PictureEntry>& pictures() const { return pictures_; }
    const std::vector<SheetEntry>& sheets() const { return sheets_; }
    const std::vector<SoundEntry>& sounds() const { return sounds_; }
    const std::vector<PlainEntry>& videos() const { return videos_; }
    const std::vector<PlainEntry>& fonts() const { return fonts_; }

    // A relative name below the resource root: no leading '/', no "." or ".." part, no empty part.
    static bool isSafeName(const std::string& name);

private:
    bool readLine(const std::vector<std::string>& fields, const std::string& origin, std::string& error);

    std::vector<PictureEntry> pictures_;
    std::vector<SheetEntry> sheets_;
    std::vector<SoundEntry> sounds_;
    std::vector<PlainEntry> videos_;
    std::vector<PlainEntry> fonts_;
};

} // namespace assetgen
