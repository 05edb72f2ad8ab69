// Sprite frames and the frame-list reader.
#include "engine/SpriteFrame.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Plist.h"

namespace engine
{

// Loads the frames of a sheet from its frame list and hands them out by name. One map holds the
// frames under their names, and the other records which names each list added, so that unloading a
// list can find its frames again. Loading fills both maps, and a lookup reads just the first.
// Frames can also be made directly from a texture or a picture, then registered by hand.
SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, const std::string& name)
{
    return createRef<SpriteFrame>(texture, rect, name);
}

SpriteFrame* SpriteFrame::create(const std::string& picture, const Rect& rect)
{
    return create(TextureCache::getInstance()->addImage(picture), rect, picture);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, const std::string& name)
{
    if (!texture)
        return false;
    texture_ = texture;
    rect_ = rect;
    name_ = name;
    return true;
}

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache instance;
    return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    // The key is the path as the caller wrote it, so removal and the loaded check need the same
    // spelling.
    if (sheets_.count(plist))
        return true;
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty())
    {
        log("SpriteFrameCache: frame list not found: %s", plist.c_str());
        return false;
    }
    std::string text = FileUtils::getInstance()->getStringFromFile(full);
    PlistValue root;
    std::string error;
    if (!parsePlist(text, root, error))
    {
        log("SpriteFrameCache: cannot read the frame list %s: %s", plist.c_str(), error.c_str());
        return false;
    }
    const PlistValue* texture = root.find("texture");
    const PlistValue* frames = root.find("frames");
    if (!texture || texture->type != PlistValue::Type::String || !frames || frames->type != PlistValue::Type::Dict)
    {
        log("SpriteFrameCache: the frame list %s has no \"texture\" string or \"frames\" dict", plist.c_str());
        return false;
    }
    // The folder keeps its slash: "ui/main.plist" gives "ui/", and a path without a slash gives an
    // empty folder.
    std::string dir;
    if (auto slash = plist.rfind('/'); slash != std::string::npos)
        dir = plist.substr(0, slash + 1);
    Texture2D* sheet = TextureCache::getInstance()->addImage(dir + texture->string);
    // The entry is made before the loop, so a list whose frames are all skipped still counts as
    // loaded.
    std::vector<std::string>& names = sheets_[plist];
    for (const auto& [name, f] : frames->dict)
    {
        const PlistValue *x = f.find("x"), *y = f.find("y"), *w = f.find("w"), *h = f.find("h");
        if (!x || !y || !w || !h || !x->isNumber() || !y->isNumber() || !w->isNumber() || !h->isNumber())
        {
            log("SpriteFrameCache: frame %s of %s lacks x, y, w or h", name.c_str(), plist.c_str());
            continue;
        }
        Rect rect(static_cast<float>(x->number()), static_cast<float>(y->number()), static_cast<float>(w->number()),
                  static_cast<float>(h->number()));
        frames_[name] = SpriteFrame::create(sheet, rect, name);
        names.push_back(name);
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto it = sheets_.find(plist);
    if (it == sheets_.end())
        return;
    for (const std::string& name : it->second)
        frames_.erase(name);
    sheets_.erase(it);
}

// A frame added here replaces one of the same name and enters no list's record; a null frame is
// ignored.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame)
        frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto it = frames_.find(name);
    if (it == frames_.end())
    {
        log("SpriteFrameCache: no sprite frame named %s", name.c_str());
        return nullptr;
    }
    // The cache keeps its own reference; the caller gets a plain pointer.
    return it->second.get();
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Both maps go together: a list still recorded in sheets_ would make the next load return
    // early without its frames.
    frames_.clear();
    sheets_.clear();
}

} // namespace engine
