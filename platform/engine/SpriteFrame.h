// Sprite frames (a rectangle of a texture) and the cache of frames loaded from sheet frame lists.
#pragma once

#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/Types.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{

class SpriteFrame : public Ref
{
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, const std::string& name = "");
    static SpriteFrame* create(const std::string& picture, const Rect& rect);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }
    const std::string& getName() const { return name_; }

private:
    bool init(Texture2D* texture, const Rect& rect, const std::string& name);
    template <class T, class... Args>
    friend T* createRef(Args&&... args);

    RefPtr<Texture2D> texture_;
    Rect rect_;
    std::string name_;
};

// Sheets are described by our frame-list files: an XML property list whose dict holds "texture" (the
// picture's file name, relative to the frame list's folder) and "frames" (frame name -> dict of x, y, w, h
// in pixels from the picture's top-left corner).
class SpriteFrameCache
{
public:
    static SpriteFrameCache* getInstance();

    // Adds every frame of the sheet; false (and a log line) when the list cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    void removeSpriteFramesFromFile(const std::string& plist);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (and a log line) for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const { return sheets_.count(plist) != 0; }
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> sheets_;
};

} // namespace engine
