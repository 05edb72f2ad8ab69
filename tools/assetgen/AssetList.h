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
    None, // nothing behind the drawing: transparent
    Rect,
    Round,
    Circle,
    Diamond,
    Stripes,
    Ring // a round frame with a see-through middle, for what the screen draws inside it
};

// What a picture shows on its shape, in its colour (the shape then takes a dark shade of it).
enum class Drawing
{
    None,
    Marks,  // a Cricket mark: 1 a slash, 2 a cross, 3 a circled cross (`marks`)
    Closed, // a target closed by everyone: a dimmed disc with a cross
    Miss,   // an empty mark: a faint ring
    Figure, // a person: head and shoulders
    Fallen, // a person lying down (knocked out, dead)
    Help    // the label as a heading and paragraphs of rules
};

// What the frames of a sheet show; no frame carries text.
enum class FrameLook
{
    Burst,   // an effect: a star of rays that grows and fades over the run
    Marker,  // a button's effect: only a small dot that runs along the lower edge of the button
    Glow,    // a card's effect: a light that runs round the rim, the middle left clear
    Heal,    // a plus sign that rises and fades
    Coin,    // a coin turning round its upright axis
    Figure,  // a hero, bobbing a little from frame to frame
    Monster, // the boss: a big horned figure
    Banner   // a band across the frame that widens over the run
};

struct PictureEntry
{
    std::string name;
    int width = 0;
    int height = 0;
    Shape shape = Shape::Rect;
    Drawing drawing = Drawing::None;
    int marks = 0; // for Drawing::Marks
    Colour colour;
    std::string label;  // the words the picture shows ('|' breaks a line); empty: none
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
    FrameLook look = FrameLook::Burst;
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
    std::string title; // a video's title card; empty for fonts
};

// One line per asset (or per run of assets, for names with an index):
//   picture NAME [RANGE] WxH LOOK COLOUR [LABEL]   (LOOK: SHAPE, DRAWING or SHAPE+DRAWING)
//   sheet   PLIST WxH COLOUR [LOOK]    (the frames lines that follow belong to it)
//   frames  PATTERN RANGE [WxH]
//   sound   NAME [RANGE] [MILLISECONDS]
//   video   NAME [RANGE] [TITLE]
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
