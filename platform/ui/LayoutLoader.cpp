// The layout loader: our JSON layout files to node trees and timelines, checked against the format as they
// are read.
#include "ui/LayoutLoader.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/FindNode.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace engine::ui
{
namespace
{
using rapidjson::Value;

// The node types a layout file can name. A new type needs a value here, a row in kinds(), a case
// in Builder::build and, when it takes the shared text keys, a case in Builder::readText, whose
// default branch would otherwise drop those values silently.
enum class Kind
{
    Node,
    Layer,
    Sprite,
    ImageView,
    Button,
    Text,
    Panel,
    CheckBox,
    LoadingBar,
    TextField,
    ListView,
    ScrollView,
    Layout
};

// One row per node type, which decides both the name looked up in a file and the keys accepted
// with it. `widget` and `text` switch on the shared key groups and `own` lists the rest;
// allowedKeys joins them. A key listed here but not read by Builder is accepted and has no effect.
struct KindInfo
{
    const char* name;
    Kind kind;
    bool widget;
    bool text;
    std::vector<std::string> own;
};

const std::vector<KindInfo>& kinds()
{
    // Built on first use and not changed afterwards, so addresses of its rows stay valid.
    // Builder::build keeps a pointer to the matched row, and allowedKeys works out a row's index
    // from its address.
    static const std::vector<KindInfo> table = {
        {"Node", Kind::Node, false, false, {}},
        {"Layer", Kind::Layer, false, false, {}},
        {"Sprite", Kind::Sprite, false, false, {"picture", "frame"}},
        {"ImageView", Kind::ImageView, true, false, {"picture", "scale9"}},
        {"Button", Kind::Button, true, true, {"normal", "pressed", "disabled", "titleColor"}},
        {"Text", Kind::Text, true, true, {"overflow", "vAlign"}},
        {"Panel", Kind::Panel, true, false, {"background", "clipping"}},
        {"CheckBox", Kind::CheckBox, true, false, {"box", "boxSelected", "check", "boxDisabled", "selected"}},
        {"LoadingBar", Kind::LoadingBar, true, false, {"picture", "percent", "direction"}},
        {"TextField", Kind::TextField, true, true, {"placeholder", "maxLength", "password"}},
        {"ListView",
         Kind::ListView,
         true,
         false,
         {"direction", "gravity", "itemMargin", "background", "clipping", "innerSize"}},
        {"ScrollView",
         Kind::ScrollView,
         true,
         false,
         {"direction", "innerSize", "clipping", "scrollBar", "background"}},
        {"Layout", Kind::Layout, false, false, {"file"}},
    };
    return table;
}

const std::set<std::string> kCommonKeys = {"type",           "name",     "tag",    "position", "size",    "anchor",
                                           "scale",          "rotation", "zOrder", "visible",  "opacity", "color",
                                           "cascadeOpacity", "children"};
// Builder::readCommon reads these two, and only for a node that is a Widget.
const std::set<std::string> kWidgetKeys = {"enabled", "touchEnabled"};
// Builder::readText reads these for the rows marked `text`. A Button, for example, takes both
// "textColor" from here and "titleColor" from its own list.
const std::set<std::string> kTextKeys = {"text", "fontName", "fontSize", "textColor", "outline", "hAlign"};

// The keys a node of this kind may have, worked out once.
const std::set<std::string>& allowedKeys(const KindInfo& info)
{
    // Entry i belongs to row i of kinds(). The vector is filled completely before the first return
    // and then left alone, so the references handed out stay valid.
    static std::vector<std::set<std::string>> sets;
    if (sets.empty())
    {
        for (const KindInfo& k : kinds())
        {
            std::set<std::string> keys = kCommonKeys;
            if (k.widget)
                keys.insert(kWidgetKeys.begin(), kWidgetKeys.end());
            if (k.text)
                keys.insert(kTextKeys.begin(), kTextKeys.end());
            keys.insert(k.own.begin(), k.own.end());
            // A Layout node gets its children from the file it includes, and Builder::build
            // returns for it before reading any, so "children" is refused instead of being
            // ignored.
            if (k.kind == Kind::Layout)
                keys.erase("children");
            sets.push_back(std::move(keys));
        }
    }
    // The address difference is the row's index, so `info` must be a row of kinds() itself and not
    // a copy. For the Sprite row, the third in the table, the difference is 2, and sets[2] was
    // made from that row.
    return sets[static_cast<size_t>(&info - kinds().data())];
}

constexpr float kDefaultFontSize = 24;
// Limits the recursion of Builder::build. The root has depth 0 and only a depth above 64 is
// refused, so one file can hold 65 levels, root included. An included file counts from 0 again;
// loadingFiles() is what stops endless inclusion.
constexpr int kMaxDepth = 64;
constexpr double kInf = std::numeric_limits<double>::infinity();

// The files being loaded, outermost first: a layout that includes itself is caught here.
std::vector<std::string>& loadingFiles()
{
    // One list shared by the nested load calls. buildFile adds its file before building and
    // removes it afterwards, so while A includes B the list is [A, B], and a node in B that names
    // A is found here. Nothing locks it, so layouts must not be loaded on two threads at once.
    static std::vector<std::string> files;
    return files;
}

std::string quoted(const char* key)
{
    return std::string("\"") + key + "\"";
}

// Reads one file's JSON into nodes; the first fault found stops it with a message naming the node.
class Builder
{
public:
    // A Builder serves one file: its error is never cleared. An included layout gets its own
    // Builder through LayoutLoader::load, which is why a fault in that file leaves the outer one
    // unaffected.
    explicit Builder(std::string file) : file_(std::move(file)) {}

    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }

    // Keeps the first message and drops later ones. Callers rely on this: after a failed read they
    // may call fail again with a more general text, and the precise one survives. The stored text
    // always holds at least ": ", so ok() is false after any call.
    void fail(const std::string& path, const std::string& what)
    {
        if (error_.empty())
            error_ = (path.empty() ? std::string("(file)") : path) + ": " + what;
    }

    // --- typed reads: false when the key is absent or (after fail) wrong --------------------------------------
    const Value* member(const Value& object, const char* key)
    {
        // When an object repeats a key, FindMember gives the first one, so later duplicates are
        // not read. The pointer leads into the parsed document and is valid only while that
        // document lives.
        auto it = object.FindMember(key);
        return it == object.MemberEnd() ? nullptr : &it->value;
    }

    // `out` is written only on success. Callers store their default in it first and may ignore the
    // result when an absent key is fine; a wrong value is still remembered through fail. Both
    // bounds are inclusive.
    bool readNumber(const Value& object, const char* key, const std::string& path, double& out, double min = -kInf,
                    double max = kInf)
    {
        const Value* v = member(object, key);
        if (!v)
            return false;
        if (!v->IsNumber() || !std::isfinite(v->GetDouble()))
        {
            fail(path, quoted(key) + " must be a number");
            return false;
        }
        double d = v->GetDouble();
        if (d < min || d > max)
        {
            fail(path, quoted(key) + " must be within " + range(min, max));
            return false;
        }
        out = d;
        return true;
    }

    bool readFloat(const Value& object, const char* key, const std::string& path, float& out, double min = -kInf,
                   double max = kInf)
    {
        double d = 0;
        if (!readNumber(object, key, path, d, min, max))
            return false;
        out = static_cast<float>(d);
        return true;
    }

    bool readInt(const Value& object, const char* key, const std::string& path, int& out,
                 long long min = std::numeric_limits<int>::min(), long long max = std::numeric_limits<int>::max())
    {
        const Value* v = member(object, key);
        if (!v)
            return false;
        // The JSON form counts, not just the value: 5 passes, while 5.0 is parsed as a double and
        // refused.
        if (!v->IsInt64())
        {
            fail(path, quoted(key) + " must be an integer");
            return false;
        }
        // The range is checked in 64 bits before narrowing. With the default limits 3000000000
        // gets the range message here instead of wrapping to a negative int.
        long long i = v->GetInt64();
        if (i < min || i > max)
        {
            fail(path, quoted(key) + " must be within " + std::to_string(min) + " and " + std::to_string(max));
            return false;
        }
        out = static_cast<int>(i);
        return true;
    }

    bool readBool(const Value& object, const char* key, const std::string& path, bool& out)
    {
        const Value* v = member(object, key);
        if (!v)
            return false;
        if (!v->IsBool())
        {
            fail(path, quoted(key) + " must be true or false");
            return false;
        }
        out = v->GetBool();
        return true;
    }

    bool readString(const Value& object, const char* key, const std::string& path, std::string& out)
    {
        const Value* v = member(object, key);
        if (!v)
            return false;
        if (!v->IsString())
        {
            fail(path, quoted(key) + " must be a string");
            return false;
        }
        out.assign(v->GetString(), v->GetStringLength());
        return true;
    }

    // One of `choices`, as its index.
    bool readChoice(const Value& object, const char* key, const std::string& path,
                    const std::vector<std::string>& choices, int& out)
    {
        // An absent key and a value that is not a string both end at the next test with `out`
        // untouched, so the caller's starting index, such as 0 or -1, stands for "not given".
        std::string s;
        if (!readString(object, key, path, s))
            return false;
        auto it = std::find(choices.begin(), choices.end(), s);
        if (it == choices.end())
        {
            std::string list;
            for (const std::string& c : choices)
                list += (list.empty() ? "" : ", ") + ("\"" + c + "\"");
            fail(path, quoted(key) + " must be one of " + list);
            return false;
        }
        // The index is the position in `choices`, so the order of each caller's list is part of
        // its meaning. With {"left", "center", "right"}, "right" gives 2. Some callers cast the
        // index straight to an enum.
        out = static_cast<int>(it - choices.begin());
        return true;
    }

    // An array of `count` numbers, each within min..max (integers when asked).
    bool readNumbers(const Value& v, const char* key, const std::string& path, size_t count, double* out, double min,
                     double max, bool integers, const char* what)
    {
        // The length is checked first because callers pass arrays of exactly `count` elements. On
        // a fault `out` may be partly filled: [10, "x"] has already stored 10, so callers use it
        // only when the result is true.
        bool good = v.IsArray() && v.Size() == count;
        for (rapidjson::SizeType i = 0; good && i < v.Size(); ++i)
        {
            const Value& e = v[i];
            // With `integers`, 128.0 is refused as well as 128.5, since both are parsed as
            // doubles. Integers pass through double without loss here because the callers that ask
            // for them limit them to 0..255.
            good = integers ? e.IsInt64() : (e.IsNumber() && std::isfinite(e.GetDouble()));
            if (good)
            {
                out[i] = e.GetDouble();
                good = out[i] >= min && out[i] <= max;
            }
        }
        if (!good)
            fail(path, quoted(key) + " must be " + what);
        return good;
    }

    bool readPair(const Value& object, const char* key, const std::string& path, Vec2& out)
    {
        const Value* v = member(object, key);
        if (!v)
            return false;
        double d[2] = {0, 0};
        if (!readNumbers(*v, key, path, 2, d, -kInf, kInf, false, "a pair of numbers [x, y]"))
            return false;
        out = Vec2(static_cast<float>(d[0]), static_cast<float>(d[1]));
        return true;
    }

    bool readSize(const Value& object, const char* key, const std::string& path, Size& out)
    {
        const Value* v = member(object, key);
        if (!v)
            return false;
        double d[2] = {0, 0};
        if (!readNumbers(*v, key, path, 2, d, 0, kInf, false, "a pair of numbers [w, h], neither below 0"))
            return false;
        out = Size(static_cast<float>(d[0]), static_cast<float>(d[1]));
        return true;
    }

    bool readColor3(const Value& object, const char* key, const std::string& path, Color3B& out)
    {
        const Value* v = member(object, key);
        if (!v)
            return false;
        double d[3] = {0, 0, 0};
        if (!readNumbers(*v, key, path, 3, d, 0, 255, true, "[r, g, b] with integers 0 to 255"))
            return false;
        // The casts to uint8_t cannot wrap, because readNumbers has already held each part to an
        // integer from 0 to 255.
        out = Color3B{static_cast<uint8_t>(d[0]), static_cast<uint8_t>(d[1]), static_cast<uint8_t>(d[2])};
        return true;
    }

    bool readColor4(const Value& object, const char* key, const std::string& path, Color4B& out)
    {
        const Value* v = member(object, key);
        if (!v)
            return false;
        double d[4] = {0, 0, 0, 0};
        if (!readNumbers(*v, key, path, 4, d, 0, 255, true, "[r, g, b, a] with integers 0 to 255"))
            return false;
        out = Color4B(static_cast<uint8_t>(d[0]), static_cast<uint8_t>(d[1]), static_cast<uint8_t>(d[2]),
                      static_cast<uint8_t>(d[3]));
        return true;
    }

    // Only the listed keys may appear in `object`.
    bool onlyKeys(const Value& object, const std::string& path, const std::set<std::string>& allowed,
                  const std::string& what)
    {
        // Catches misspelt keys, which the reads would otherwise treat as absent and replace with
        // defaults. The length is passed to the string so that a key with an embedded zero cannot
        // pass for a shorter allowed one.
        for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it)
        {
            std::string key(it->name.GetString(), it->name.GetStringLength());
            if (!allowed.count(key))
            {
                fail(path, "\"" + key + "\" is not a key of " + what);
                return false;
            }
        }
        return true;
    }

    // --- nodes ---------------------------------------------------------------------------------------------
    Node* build(const Value& v, const std::string& path, int depth);

    // --- timelines ---------------------------------------------------------------------------------------
    void readTimeline(const Value& v, Timeline* timeline);

private:
    // Writes the limits for messages without needless decimals. std::to_string(10000.0) gives
    // "10000.000000"; erasing the trailing zeros leaves "10000.", and removing the point leaves
    // "10000". The point stops the erasing before it reaches the zeros of the whole part.
    static std::string range(double min, double max)
    {
        auto text = [](double d)
        {
            std::string s = std::to_string(d);
            s.erase(s.find_last_not_of('0') + 1);
            if (!s.empty() && s.back() == '.')
                s.pop_back();
            return s;
        };
        return text(min) + " and " + text(max);
    }

    void readBackground(const Value& object, const std::string& path, Layout* layout);
    void readText(const Value& v, const std::string& path, Kind kind, Node* node);
    void readCommon(const Value& v, const std::string& path, Node* node, bool nested);
    Node* buildNested(const Value& v, const std::string& path);

    std::string file_;
    std::string error_;
};

// Reads and checks the whole "background" object before touching the panel, so a faulty one
// changes nothing. ScrollView and ListView nodes use it too. An absent key leaves the widget's own
// defaults.
void Builder::readBackground(const Value& object, const std::string& path, Layout* layout)
{
    const Value* bg = member(object, "background");
    if (!bg)
        return;
    std::string where = path + " background";
    if (!bg->IsObject())
    {
        fail(path, "\"background\" must be an object");
        return;
    }
    if (!onlyKeys(*bg, where, {"type", "color", "opacity", "picture"}, "a background"))
        return;
    int type = 0;
    // The false result covers both an absent and a wrong "type". ok() tells them apart: it is
    // still true only when the key is absent, and only then is the "required" message needed.
    if (!readChoice(*bg, "type", where, {"none", "solid", "picture"}, type))
    {
        if (ok())
            fail(where, "\"type\" is required");
        return;
    }
    Color3B color = Color3B::WHITE;
    int opacity = 255;
    std::string picture;
    // All three keys are optional at this point and are read in one go; a single ok() test then
    // covers them. The rules that tie "picture" to the type follow once each value is known to be
    // well formed.
    bool hasColor = readColor3(*bg, "color", where, color);
    readInt(*bg, "opacity", where, opacity, 0, 255);
    bool hasPicture = readString(*bg, "picture", where, picture);
    if (!ok())
        return;
    if (type == 2 && !hasPicture)
        fail(where, "a picture background needs \"picture\"");
    if (type == 1 && hasPicture)
        fail(where, "a solid background takes no \"picture\"");
    if (!ok())
        return;
    // A picture background has no colour type of its own: "picture" is index 2 and maps to NONE,
    // with the image set below. Only "solid", index 1, fills with colour.
    layout->setBackGroundColorType(type == 1 ? Layout::BackGroundColorType::SOLID : Layout::BackGroundColorType::NONE);
    if (hasColor)
        layout->setBackGroundColor(color);
    layout->setBackGroundColorOpacity(static_cast<uint8_t>(opacity));
    // The default resource type applies, so a background picture is loaded as a file and not as a
    // sheet frame.
    if (hasPicture)
        layout->setBackGroundImage(picture);
}

// Reads the text keys shared by Text, Button and TextField, and applies them only when all are
// valid. `kind` must match the real class of `node`, since the casts below are not checked at run
// time.
void Builder::readText(const Value& v, const std::string& path, Kind kind, Node* node)
{
    std::string text, fontName;
    // The size is set on the widget even when the file gives none, so this default applies. The
    // other values are set only when present.
    float fontSize = kDefaultFontSize;
    Color4B textColor = Color4B::WHITE;
    bool hasText = readString(v, "text", path, text);
    bool hasFont = readString(v, "fontName", path, fontName);
    readFloat(v, "fontSize", path, fontSize, 0, 10000);
    bool hasColor = readColor4(v, "textColor", path, textColor);
    Color4B outlineColor = Color4B::BLACK;
    int outlineWidth = 0;
    bool hasOutline = false;
    if (const Value* outline = member(v, "outline"))
    {
        std::string where = path + " outline";
        if (!outline->IsObject())
            fail(path, "\"outline\" must be an object");
        else if (onlyKeys(*outline, where, {"color", "width"}, "an outline"))
        {
            readColor4(*outline, "color", where, outlineColor);
            // "width" is required while "color" falls back to black. readInt is also false for a
            // wrong width, and ok() keeps the "required" message for the absent case.
            if (!readInt(*outline, "width", where, outlineWidth, 0, 100) && ok())
                fail(where, "\"width\" is required");
            hasOutline = true;
        }
    }
    // -1 means that the file gives no "hAlign". The setters below are then skipped, although
    // `alignment` itself reads as LEFT, so the widget keeps its own alignment.
    int align = -1;
    readChoice(v, "hAlign", path, {"left", "center", "right"}, align);
    if (!ok())
        return;
    const TextHAlignment alignment = align == 1   ? TextHAlignment::CENTER
                                     : align == 2 ? TextHAlignment::RIGHT
                                                  : TextHAlignment::LEFT;
    switch (kind)
    {
    case Kind::Text:
    {
        auto* t = static_cast<Text*>(node);
        t->setFontSize(fontSize);
        if (hasFont)
            t->setFontName(fontName);
        if (hasText)
            t->setString(text);
        if (hasColor)
            t->setTextColor(textColor);
        if (hasOutline)
            t->enableOutline(outlineColor, outlineWidth);
        if (align >= 0)
            t->setTextHorizontalAlignment(alignment);
        break;
    }
    case Kind::Button:
    {
        auto* b = static_cast<Button*>(node);
        b->setTitleFontSize(fontSize);
        if (hasFont)
            b->setTitleFontName(fontName);
        if (hasText)
            b->setTitleText(text);
        // A button title takes a colour without alpha, so the fourth number of "textColor" is
        // checked but not used here.
        if (hasColor)
            b->setTitleColor(Color3B{textColor.r, textColor.g, textColor.b});
        if (hasOutline)
            b->setTitleOutline(outlineColor, outlineWidth);
        if (align >= 0)
            b->setTitleAlignment(alignment);
        break;
    }
    case Kind::TextField:
    {
        auto* f = static_cast<TextField*>(node);
        f->setFontSize(fontSize);
        if (hasFont)
            f->setFontName(fontName);
        if (hasColor)
            f->setTextColor(textColor);
        if (hasOutline)
            f->enableOutline(outlineColor, outlineWidth);
        if (align >= 0)
            f->setTextHorizontalAlignment(alignment);
        if (hasText)
            f->setString(text); // after the length limit, which the text obeys
        break;
    }
    default:
        break;
    }
}

// Applies the keys that any node may have. Each setter runs only when its key is present, which
// matters for an included layout: values from its own root stay unless the including node
// overrides them. Setters may run before a later key proves wrong, so the caller must check ok()
// and drop the node.
void Builder::readCommon(const Value& v, const std::string& path, Node* node, bool nested)
{
    std::string name;
    int tag = Node::INVALID_TAG, z = 0;
    Vec2 position, anchor, scale2;
    Size size;
    double scale = 1, rotation = 0;
    int opacity = 255;
    bool visible = true, cascade = false;
    Color3B color = Color3B::WHITE;
    if (readString(v, "name", path, name))
        node->setName(name);
    if (readInt(v, "tag", path, tag))
        node->setTag(tag);
    if (readSize(v, "size", path, size))
        node->setContentSize(size);
    if (readPair(v, "anchor", path, anchor))
        node->setAnchorPoint(anchor);
    if (readPair(v, "position", path, position))
        node->setPosition(position);
    // One number scales both axes and a pair scales them separately: 1.5 gives 1.5 on x and y,
    // while [2, 0.5] doubles the width and halves the height.
    if (const Value* s = member(v, "scale"))
    {
        if (s->IsNumber())
        {
            if (readNumber(v, "scale", path, scale))
                node->setScale(static_cast<float>(scale));
        }
        else if (readPair(v, "scale", path, scale2))
            node->setScale(scale2.x, scale2.y);
        else
            fail(path, "\"scale\" must be a number or a pair of numbers [sx, sy]");
    }
    if (readNumber(v, "rotation", path, rotation))
        node->setRotation(static_cast<float>(rotation));
    if (readInt(v, "zOrder", path, z))
        node->setLocalZOrder(z);
    if (readBool(v, "visible", path, visible))
        node->setVisible(visible);
    if (readBool(v, "cascadeOpacity", path, cascade))
        node->setCascadeOpacityEnabled(cascade);
    if (readInt(v, "opacity", path, opacity, 0, 255))
        node->setOpacity(static_cast<uint8_t>(opacity));
    if (readColor3(v, "color", path, color))
        node->setColor(color);
    // "enabled" and "touchEnabled" are allowed only on widget types. A Layout node may not carry
    // them, even when the root of the file it includes turns out to be a Widget, so `nested` skips
    // this part.
    if (auto* widget = dynamic_cast<Widget*>(node); widget && !nested)
    {
        bool enabled = true, touch = false;
        if (readBool(v, "enabled", path, enabled))
            widget->setEnabled(enabled);
        if (readBool(v, "touchEnabled", path, touch))
            widget->setTouchEnabled(touch);
    }
}

// Returns the tree of another layout file, or a placeholder in its spot. The result is null only
// when this node's own "file" key is absent or wrong. The name is resolved first so that
// "Menu.csb" and "Menu" compare equal in the list of files being loaded.
Node* Builder::buildNested(const Value& v, const std::string& path)
{
    std::string name;
    if (!readString(v, "file", path, name))
    {
        if (ok())
            fail(path, "a Layout node needs \"file\"");
        return nullptr;
    }
    Node* nested = nullptr;
    std::string file = LayoutLoader::resolve(name);
    auto& files = loadingFiles();
    // Only files still being built are in the list, so using the same layout twice side by side is
    // fine; what is caught is a file inside itself, directly or through others. An empty `file`
    // means a refused name and goes on to load, which logs it.
    if (!file.empty() && std::find(files.begin(), files.end(), file) != files.end())
    {
        // Not a fault of this file alone: the nested spot shows the placeholder and this file goes on.
        log("LayoutLoader: %s: %s: %s includes itself", file_.c_str(), path.c_str(), name.c_str());
        nested = nullptr;
    }
    else
        nested = LayoutLoader::load(name);
    // LayoutLoader::load puts in its own placeholder when it fails, so this one serves the file
    // that includes itself. Its text is not moved to the middle of the screen, because the node
    // sits wherever the including layout places it.
    if (!nested)
    {
        nested = Node::create();
        Text* text = Text::create("missing layout " + name, "", kDefaultFontSize);
        text->setTextColor(Color4B(255, 80, 80, 255));
        nested->addChild(text);
    }
    return nested;
}

// Turns one JSON object into a node with everything below it, in a fixed order: check type and
// keys, create the node, apply the common keys, then build and attach the children. Null means the
// whole file is given up, and error_ says why. `path` names the node in messages.
Node* Builder::build(const Value& v, const std::string& path, int depth)
{
    if (depth > kMaxDepth)
    {
        fail(path, "nodes are nested more than " + std::to_string(kMaxDepth) + " deep");
        return nullptr;
    }
    if (!v.IsObject())
    {
        fail(path, "a node must be an object");
        return nullptr;
    }
    std::string type;
    if (!readString(v, "type", path, type))
    {
        if (ok())
            fail(path, "\"type\" is required");
        return nullptr;
    }
    const KindInfo* info = nullptr;
    for (const KindInfo& k : kinds())
    {
        if (type == k.name)
            info = &k;
    }
    if (!info)
    {
        fail(path, "\"" + type + "\" is not a node type");
        return nullptr;
    }
    const std::set<std::string>& allowed = allowedKeys(*info);
    // Runs before any node is created, so the reads that follow need to care only about wrong
    // values, not about unknown keys.
    if (!onlyKeys(v, path, allowed, "a " + type + " node"))
        return nullptr;

    Node* node = nullptr;
    std::string picture;
    switch (info->kind)
    {
    case Kind::Node:
        node = Node::create();
        break;
    case Kind::Layer:
        node = Layer::create();
        break;
    case Kind::Sprite:
    {
        std::string frame;
        bool hasPicture = readString(v, "picture", path, picture);
        bool hasFrame = readString(v, "frame", path, frame);
        if (hasPicture && hasFrame)
            fail(path, "a Sprite takes \"picture\" or \"frame\", not both");
        if (!ok())
            return nullptr;
        Sprite* sprite = nullptr;
        if (hasFrame)
        {
            // An unknown frame does not fail the file. It is logged, and the frame name is then
            // tried as a picture file so that the node still exists for its children and for the
            // timeline.
            sprite = Sprite::createWithSpriteFrameName(frame);
            if (!sprite)
            {
                log("LayoutLoader: %s: %s: no sprite frame %s (is its sheet loaded?)", file_.c_str(), path.c_str(),
                    frame.c_str());
                sprite = Sprite::create(frame);
            }
        }
        else
            sprite = hasPicture ? Sprite::create(picture) : Sprite::create();
        node = sprite;
        break;
    }
    case Kind::ImageView:
    {
        bool scale9 = false;
        auto* image = readString(v, "picture", path, picture) ? ImageView::create(picture) : ImageView::create();
        if (readBool(v, "scale9", path, scale9))
            image->setScale9Enabled(scale9);
        node = image;
        break;
    }
    case Kind::Button:
    {
        std::string normal, pressed, disabled;
        readString(v, "normal", path, normal);
        readString(v, "pressed", path, pressed);
        readString(v, "disabled", path, disabled);
        auto* button = Button::create(normal, pressed, disabled);
        // "titleColor" is read after the shared text keys, so it wins when a button gives
        // "textColor" too.
        readText(v, path, info->kind, button);
        Color3B titleColor;
        if (readColor3(v, "titleColor", path, titleColor))
            button->setTitleColor(titleColor);
        node = button;
        break;
    }
    case Kind::Text:
    {
        auto* text = Text::create("", "", kDefaultFontSize);
        readText(v, path, info->kind, text);
        int overflow = 0, vAlign = 0;
        if (readChoice(v, "overflow", path, {"none", "wrap", "shrink"}, overflow))
        {
            // Any "overflow" value needs a size, even "none". Only its presence is tested here;
            // readCommon reads and applies the size after the switch.
            if (!member(v, "size"))
                fail(path, "\"overflow\" needs a \"size\": the box the text fits in");
            text->setOverflow(overflow == 1   ? TextOverflow::WRAP
                              : overflow == 2 ? TextOverflow::SHRINK
                                              : TextOverflow::NONE);
        }
        if (readChoice(v, "vAlign", path, {"top", "center", "bottom"}, vAlign))
            text->setTextVerticalAlignment(vAlign == 1   ? TextVAlignment::CENTER
                                           : vAlign == 2 ? TextVAlignment::BOTTOM
                                                         : TextVAlignment::TOP);
        node = text;
        break;
    }
    case Kind::Panel:
    {
        auto* panel = Layout::create();
        readBackground(v, path, panel);
        bool clipping = false;
        if (readBool(v, "clipping", path, clipping))
            panel->setClippingEnabled(clipping);
        node = panel;
        break;
    }
    case Kind::CheckBox:
    {
        std::string box, boxSelected, check, boxDisabled;
        readString(v, "box", path, box);
        readString(v, "boxSelected", path, boxSelected);
        readString(v, "check", path, check);
        readString(v, "boxDisabled", path, boxDisabled);
        auto* checkBox = CheckBox::create(box, boxSelected, check, boxDisabled);
        bool selected = false;
        if (readBool(v, "selected", path, selected))
            checkBox->setSelected(selected);
        node = checkBox;
        break;
    }
    case Kind::LoadingBar:
    {
        float percent = 100;
        int direction = 0;
        readString(v, "picture", path, picture);
        readFloat(v, "percent", path, percent, 0, 100);
        readChoice(v, "direction", path, {"left", "right"}, direction);
        auto* bar = LoadingBar::create(picture, percent);
        bar->setDirection(direction == 1 ? LoadingBar::Direction::RIGHT : LoadingBar::Direction::LEFT);
        node = bar;
        break;
    }
    case Kind::TextField:
    {
        std::string placeholder;
        int maxLength = 0;
        bool password = false;
        readString(v, "placeholder", path, placeholder);
        auto* field = TextField::create(placeholder, "", kDefaultFontSize);
        if (readInt(v, "maxLength", path, maxLength, 0))
        {
            // 0 means no limit: a "maxLength" of 0 switches the limit off, and 12 switches it on
            // with room for 12.
            field->setMaxLengthEnabled(maxLength > 0);
            field->setMaxLength(maxLength);
        }
        if (readBool(v, "password", path, password))
            field->setPasswordEnabled(password);
        readText(v, path, info->kind, field);
        node = field;
        break;
    }
    case Kind::ListView:
    case Kind::ScrollView:
    {
        const bool list = info->kind == Kind::ListView;
        // ListView is handled through its ScrollView base, so both types share the background,
        // direction and clipping code. Only the gravity and the margin need the cast back to
        // ListView.
        ScrollView* scroll = list ? ListView::create() : ScrollView::create();
        readBackground(v, path, scroll);
        int direction = 0;
        std::vector<std::string> directions = {"vertical", "horizontal"};
        // "both" is index 2 and is offered to scroll views alone, so a list can never reach
        // Direction::BOTH below.
        if (!list)
            directions.push_back("both");
        if (readChoice(v, "direction", path, directions, direction))
            scroll->setDirection(direction == 0   ? ScrollView::Direction::VERTICAL
                                 : direction == 1 ? ScrollView::Direction::HORIZONTAL
                                                  : ScrollView::Direction::BOTH);
        bool flag = false;
        if (readBool(v, "clipping", path, flag))
            scroll->setClippingEnabled(flag);
        if (!list && readBool(v, "scrollBar", path, flag))
            scroll->setScrollBarEnabled(flag);
        if (list)
        {
            auto* listView = static_cast<ListView*>(scroll);
            int gravity = 0;
            if (readChoice(v, "gravity", path,
                           {"left", "right", "center_horizontal", "top", "bottom", "center_vertical"}, gravity))
                listView->setGravity(static_cast<ListView::Gravity>(gravity));
            float margin = 0;
            if (readFloat(v, "itemMargin", path, margin))
                listView->setItemsMargin(margin);
        }
        node = scroll;
        break;
    }
    case Kind::Layout:
        // An included layout leaves the switch here. The common keys go on top of the included
        // root: if that root has position [10, 10] and this node gives [50, 20], the node ends at
        // [50, 20]. Without the key it stays at [10, 10].
        node = buildNested(v, path);
        if (!ok() || !node)
            return nullptr;
        readCommon(v, path, node, true);
        return ok() ? node : nullptr;
    }
    // The cases above may carry on with defaults after a faulty key and still create a widget.
    // This is where such a node is dropped, before the common keys are applied.
    if (!ok() || !node)
        return nullptr;
    readCommon(v, path, node, false);
    if (auto* scroll = dynamic_cast<ScrollView*>(node))
    {
        Size inner;
        // Read after readCommon, so that an explicit inner size is set on top of the view's own
        // "size" and is not followed by it.
        if (readSize(v, "innerSize", path, inner))
            scroll->setInnerContainerSize(inner);
    }
    if (!ok())
        return nullptr;

    if (const Value* children = member(v, "children"))
    {
        if (!children->IsArray())
        {
            fail(path, "\"children\" must be an array");
            return nullptr;
        }
        for (rapidjson::SizeType i = 0; i < children->Size(); ++i)
        {
            const Value& c = (*children)[i];
            // Builds the child's step in the path used by messages: its name, else its tag, else
            // its index. A third child without name or tag under "Main" becomes "Main/[2]", and
            // with tag 7 it becomes "Main/#7".
            std::string step = "[" + std::to_string(i) + "]";
            if (c.IsObject())
            {
                if (auto it = c.FindMember("name"); it != c.MemberEnd() && it->value.IsString())
                    step = it->value.GetString();
                else if (auto t = c.FindMember("tag"); t != c.MemberEnd() && t->value.IsInt())
                    step = "#" + std::to_string(t->value.GetInt());
            }
            Node* child = build(c, path + "/" + step, depth + 1);
            // One bad child gives up its parent too, and so on up to the root, so a file is never
            // shown half built.
            if (!child)
                return nullptr;
            // Children are attached in file order, and the z-order that readCommon has just set on
            // the child is handed on instead of being replaced by a default.
            node->addChild(child, child->getLocalZOrder());
        }
    }
    return node;
}

// --- timelines -----------------------------------------------------------------------------------------------

void Builder::readTimeline(const Value& v, Timeline* timeline)
{
    const std::string path = "timeline";
    if (!v.IsObject())
    {
        fail(path, "the timeline must be an object");
        return;
    }
    if (!onlyKeys(v, path, {"duration", "animations", "tracks", "events"}, "a timeline"))
        return;
    int duration = 0;
    bool hasDuration = readInt(v, "duration", path, duration, 0);
    // The highest frame met so far in animation ends, track keys and events. It becomes the
    // duration when the file gives none.
    int last = 0;
    // Null means absent or not an array. In the second case the fault is already recorded, and the
    // ok() tests in the loops below keep later sections from being read.
    auto array = [&](const char* key) -> const Value*
    {
        const Value* a = member(v, key);
        if (a && !a->IsArray())
        {
            fail(path, quoted(key) + " must be an array");
            return nullptr;
        }
        return a;
    };
    if (const Value* animations = array("animations"))
    {
        for (rapidjson::SizeType i = 0; i < animations->Size() && ok(); ++i)
        {
            const Value& a = (*animations)[i];
            std::string where = path + " animation [" + std::to_string(i) + "]";
            if (!a.IsObject())
            {
                fail(where, "an animation must be an object");
                break;
            }
            Timeline::AnimationInfo info;
            if (!onlyKeys(a, where, {"name", "start", "end"}, "an animation"))
                break;
            // The single & runs all three reads even after one is false. If "name" is absent and
            // "start" is a string, the wrong "start" is what gets reported, and the general
            // message below appears only when keys are merely absent.
            bool complete = readString(a, "name", where, info.name) & readInt(a, "start", where, info.startIndex, 0) &
                            readInt(a, "end", where, info.endIndex, 0);
            if (ok() && !complete)
                fail(where, "an animation needs \"name\", \"start\" and \"end\"");
            // An animation may start and end on the same frame; only an end before the start is
            // refused.
            if (ok() && info.endIndex < info.startIndex)
                fail(where, "\"end\" comes before \"start\"");
            if (ok() && timeline->isAnimationInfoExists(info.name))
                fail(where, "a second animation named \"" + info.name + "\"");
            if (!ok())
                break;
            last = std::max(last, info.endIndex);
            timeline->addAnimationInfo(info);
        }
    }
    if (const Value* tracks = array("tracks"))
    {
        for (rapidjson::SizeType i = 0; i < tracks->Size() && ok(); ++i)
        {
            const Value& t = (*tracks)[i];
            std::string where = path + " track [" + std::to_string(i) + "]";
            if (!t.IsObject())
            {
                fail(where, "a track must be an object");
                break;
            }
            if (!onlyKeys(t, where, {"node", "property", "keys"}, "a track"))
                break;
            Timeline::Track track;
            int property = 0;
            bool complete = readString(t, "node", where, track.node) &
                            readChoice(t, "property", where,
                                       {"position", "scale", "rotation", "opacity", "visible", "picture"}, property);
            const Value* keys = member(t, "keys");
            if (ok() && (!complete || !keys))
                fail(where, "a track needs \"node\", \"property\" and \"keys\"");
            // `keys` cannot be null here: the test above has already recorded a fault when it was,
            // and ok() is checked before the pointer is used.
            if (ok() && !keys->IsArray())
                fail(where, "\"keys\" must be an array");
            if (!ok())
                break;
            // The cast relies on the names given to readChoice having the same order as
            // Timeline::Property, so the two must be changed together.
            track.property = static_cast<Timeline::Property>(property);
            for (rapidjson::SizeType k = 0; k < keys->Size() && ok(); ++k)
            {
                const Value& key = (*keys)[k];
                std::string at = where + " key [" + std::to_string(k) + "]";
                if (!key.IsObject() || !onlyKeys(key, at, {"frame", "value"}, "a key"))
                {
                    // Also reached after onlyKeys has failed; its message naming the unknown key
                    // came first and is the one kept.
                    fail(at, "a key must be an object with \"frame\" and \"value\"");
                    break;
                }
                Timeline::Key entry;
                const Value* value = member(key, "value");
                if (!readInt(key, "frame", at, entry.frame, 0) || !value)
                {
                    fail(at, "a key needs \"frame\" and \"value\"");
                    break;
                }
                last = std::max(last, entry.frame);
                // The property decides which part of the value is filled: x and y for position and
                // scale, x alone for rotation and opacity, `flag` for visible, `text` for picture.
                // A reader of the track must look at the same part.
                switch (track.property)
                {
                case Timeline::Property::Position:
                {
                    Vec2 pair;
                    if (readPair(key, "value", at, pair))
                    {
                        entry.value.x = pair.x;
                        entry.value.y = pair.y;
                    }
                    break;
                }
                case Timeline::Property::Scale:
                {
                    double d = 0;
                    Vec2 pair;
                    // As with a node's scale, one number fills both axes: 2 is stored as x = 2 and
                    // y = 2.
                    if (value->IsNumber() && readNumber(key, "value", at, d))
                        entry.value.x = entry.value.y = static_cast<float>(d);
                    else if (!value->IsNumber() && readPair(key, "value", at, pair))
                    {
                        entry.value.x = pair.x;
                        entry.value.y = pair.y;
                    }
                    else
                        fail(at, "a scale is a number or a pair of numbers [sx, sy]");
                    break;
                }
                case Timeline::Property::Rotation:
                    readFloat(key, "value", at, entry.value.x);
                    break;
                case Timeline::Property::Opacity:
                    readFloat(key, "value", at, entry.value.x, 0, 255);
                    break;
                case Timeline::Property::Visible:
                    readBool(key, "value", at, entry.value.flag);
                    break;
                case Timeline::Property::Picture:
                    readString(key, "value", at, entry.value.text);
                    break;
                }
                // A key with a wrong value is added as well, but the loop then ends and the track
                // is not handed to the timeline.
                track.keys.push_back(std::move(entry));
            }
            // Keys may stand in any order in the file but are stored by frame. The sort is stable,
            // so keys on the same frame keep their file order: frames 10 (a), 0, 10 (b) become 0,
            // 10 (a), 10 (b).
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const Timeline::Key& a, const Timeline::Key& b) { return a.frame < b.frame; });
            if (ok())
                timeline->addTrack(std::move(track));
        }
    }
    if (const Value* events = array("events"))
    {
        for (rapidjson::SizeType i = 0; i < events->Size() && ok(); ++i)
        {
            const Value& e = (*events)[i];
            std::string where = path + " event [" + std::to_string(i) + "]";
            if (!e.IsObject() || !onlyKeys(e, where, {"frame", "node", "name"}, "an event"))
            {
                fail(where, "an event must be an object with \"frame\", \"node\" and \"name\"");
                break;
            }
            Timeline::EventKey event;
            bool complete = readInt(e, "frame", where, event.frame, 0) & readString(e, "node", where, event.node) &
                            readString(e, "name", where, event.name);
            if (ok() && !complete)
                fail(where, "an event needs \"frame\", \"node\" and \"name\"");
            if (!ok())
                break;
            last = std::max(last, event.frame);
            timeline->addEvent(std::move(event));
        }
    }
    // A given duration wins even when it is shorter than the content. Without one, an animation
    // ending at 40, a last key at 60 and an event at 50 give 60.
    timeline->setDuration(hasDuration ? duration : last);
}

// The parsed file, or an error message.
struct Parsed
{
    // Kept for messages. It holds the resolved path or, when the name was refused, the name as it
    // was asked for.
    std::string file;
    // Owns every value that Builder reads, so it must outlive the build. It is an object with a
    // "root" member only when `error` is empty; check that before looking anything up in it.
    rapidjson::Document doc;
    std::string error;
};

// Reads and checks the outer shape of a file without creating nodes. It logs nothing: the first
// fault goes into out.error, and buildFile reports it.
void parse(const std::string& name, Parsed& out)
{
    out.file = LayoutLoader::resolve(name);
    if (out.file.empty())
    {
        out.error = "\"" + name + "\" is not a layout name";
        out.file = name;
        return;
    }
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(out.file))
    {
        out.error = "file not found";
        return;
    }
    std::string text = files->getStringFromFile(out.file);
    // The iterative parser does not recurse, so deeply nested JSON cannot use up the stack here,
    // before the depth limit of Builder::build can apply.
    out.doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (out.doc.HasParseError())
    {
        size_t offset = std::min(out.doc.GetErrorOffset(), text.size());
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
        out.error = "not valid JSON at line " + std::to_string(line) + ": " +
                    rapidjson::GetParseError_En(out.doc.GetParseError());
        return;
    }
    if (!out.doc.IsObject())
    {
        out.error = "the file must hold one object with \"root\"";
        return;
    }
    for (auto it = out.doc.MemberBegin(); it != out.doc.MemberEnd(); ++it)
    {
        std::string key(it->name.GetString(), it->name.GetStringLength());
        if (key != "root" && key != "timeline")
        {
            out.error = "\"" + key + "\" is not a key of a layout file";
            return;
        }
    }
    if (!out.doc.HasMember("root"))
        out.error = "\"root\" is required";
}

// Builds the tree (and the timeline when asked) of a parsed file; null after logging what is wrong.
Node* buildFile(Parsed& parsed, Timeline* timeline)
{
    if (!parsed.error.empty())
    {
        log("LayoutLoader: %s: %s", parsed.file.c_str(), parsed.error.c_str());
        return nullptr;
    }
    auto& files = loadingFiles();
    // Must be matched by the pop_back below on every way out. There is no return between the two;
    // adding one would leave the file listed, and later layouts that include it would be told it
    // includes itself.
    files.push_back(parsed.file);
    Builder builder(parsed.file);
    // Looking up a member that does not exist is an error in rapidjson, so this depends on parse
    // having checked for "root".
    const Value& rootValue = parsed.doc["root"];
    std::string rootPath = "(root)";
    if (rootValue.IsObject())
    {
        // The root's name starts every path in messages. It is read here without a type fault,
        // since a wrong "name" is reported later by readCommon.
        if (auto it = rootValue.FindMember("name"); it != rootValue.MemberEnd() && it->value.IsString())
            rootPath = it->value.GetString();
    }
    Node* root = builder.build(rootValue, rootPath, 0);
    // Even when the caller wants no timeline, one is made and filled, so a faulty "timeline" fails
    // a plain load as well and unknown node names are still logged. The RefPtr holds it until the
    // checks below are done.
    RefPtr<Timeline> own = timeline ? timeline : Timeline::create();
    if (builder.ok())
    {
        if (auto it = parsed.doc.FindMember("timeline"); it != parsed.doc.MemberEnd())
            builder.readTimeline(it->value, own.get());
    }
    // Removed only after the whole tree is built, because included files are loaded inside
    // builder.build and must see this entry.
    files.pop_back();
    if (!builder.ok())
    {
        log("LayoutLoader: %s: %s", parsed.file.c_str(), builder.error().c_str());
        return nullptr;
    }
    // A track or event that names no node is reported, but the layout is still usable.
    for (const auto& track : own->getTracks())
    {
        if (!lookupNode(root, track.node))
            log("LayoutLoader: %s: the timeline names no node %s", parsed.file.c_str(), track.node.c_str());
    }
    for (const auto& event : own->getEvents())
    {
        if (!lookupNode(root, event.node))
            log("LayoutLoader: %s: the timeline names no node %s", parsed.file.c_str(), event.node.c_str());
    }
    return root;
}

// Stands in for a layout that could not be built, with its name in red at the middle of the
// visible area: for 1920 by 1080 the text sits at (960, 540). Callers of load thus get a node to
// work with.
Node* placeholder(const std::string& name)
{
    Node* node = Node::create();
    Size visible = Director::getInstance()->getVisibleSize();
    Text* text = Text::create("missing layout " + name, "", 48);
    text->setTextColor(Color4B(255, 80, 80, 255));
    text->setPosition(Vec2(visible.width / 2, visible.height / 2));
    node->addChild(text);
    return node;
}
} // namespace

// Turns a layout name into its path, or into an empty string when the name is refused.
// "menus/Main", "menus/Main.csb" and "menus/Main.json" all give "layouts/menus/Main.json", so
// callers can compare results to see whether two names mean the same file.
std::string LayoutLoader::resolve(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return {};
    std::string base = name;
    for (const char* extension : {".csb", ".json"})
    {
        size_t n = std::char_traits<char>::length(extension);
        // At most one extension is removed, and only when something stands before it: "a.json.csb"
        // becomes "a.json", while a name that is just ".json" stays whole.
        if (base.size() > n && base.compare(base.size() - n, n, extension) == 0)
        {
            base.erase(base.size() - n);
            break;
        }
    }
    // Each folder step must be a plain name: nothing climbs out of the layouts folder.
    size_t start = 0;
    // The comparison includes the end of the string so that a trailing slash is caught: for "a/"
    // the second round starts at 2, the size, finds an empty step and refuses the name. "a//b"
    // fails in the same way.
    while (start <= base.size())
    {
        size_t slash = base.find('/', start);
        std::string step = base.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (step.empty() || step == "." || step == "..")
            return {};
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return "layouts/" + base + ".json";
}

// Returns the built tree or, after the fault has been logged, a placeholder. buildNested counts on
// that to keep the outer file going. A timeline in the file is checked but not returned;
// loadTimeline gives that.
Node* LayoutLoader::load(const std::string& name)
{
    Parsed parsed;
    parse(name, parsed);
    Node* root = buildFile(parsed, nullptr);
    return root ? root : placeholder(name);
}

Node* LayoutLoader::loadSized(const std::string& name)
{
    Node* root = load(name);
    // The size is set before the layout pass, since the pass brings the widgets below up to date
    // with the sizes they have at that moment. It replaces the root's size from the file, and a
    // placeholder is treated the same way.
    root->setContentSize(Director::getInstance()->getVisibleSize());
    Helper::doLayout(root);
    return root;
}

// Builds the whole tree as well, because the node names in tracks and events are checked against
// it, and then returns only the timeline. Each call reads the file again.
Timeline* LayoutLoader::loadTimeline(const std::string& name)
{
    Parsed parsed;
    parse(name, parsed);
    Timeline* timeline = Timeline::create();
    // The passed timeline may be partly filled when a later entry is wrong, so a new, empty one is
    // returned instead.
    if (!buildFile(parsed, timeline))
        return Timeline::create();
    // Safe to ask only after buildFile has succeeded, because before that the document may not be
    // an object. Having no timeline is logged, and the caller still gets one, with nothing in it.
    if (!parsed.doc.HasMember("timeline"))
        log("LayoutLoader: %s: the layout has no timeline", parsed.file.c_str());
    return timeline;
}

} // namespace engine::ui
