// Sprites.
#include "engine/Sprite.h"

#include "engine/Log.h"

namespace engine
{

// Makes sprites that draw one SpriteFrame, held in frame_. The sources of a picture all end in
// setSpriteFrame, which also takes the node's size from the frame: a frame name is looked up in
// the frame cache, while a picture or texture is wrapped in a frame covering the whole of it. The
// factories that take a frame, a frame name or a texture return null when there is none to show.
Sprite* Sprite::create()
{
    return createRef<Sprite>();
}

Sprite* Sprite::create(const std::string& picture)
{
    return createRef<Sprite>(picture);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame)
        return nullptr;
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    return createRef<Sprite>(frame);
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    if (!texture)
        return nullptr;
    // The frame is named after the texture's path, which lets getDescriptionTexture tell a whole
    // picture from a frame of a sheet.
    return createWithSpriteFrame(
        SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize()), texture->getPath()));
}

bool Sprite::init()
{
    anchorPoint_ = Vec2(0.5f, 0.5f);
    return true;
}

bool Sprite::init(const std::string& picture)
{
    // Centres the anchor first; the picture then sets the size.
    init();
    setTexture(picture);
    return true;
}

bool Sprite::init(SpriteFrame* frame)
{
    init();
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    frame_ = frame;
    // A null frame removes the picture but keeps the last content size.
    if (frame)
        setContentSize(frame->getRect().size);
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    // An unknown name leaves the current frame in place.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        setSpriteFrame(frame);
}

void Sprite::setTexture(const std::string& picture)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    setSpriteFrame(SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize()), picture));
}

std::string Sprite::getDescriptionTexture() const
{
    // A sprite without a frame has no texture to ask, so its description is empty.
    if (!frame_)
        return {};
    const std::string& path = frame_->getTexture()->getPath();
    // A frame of a sheet is named by its frame name; a whole picture by its path.
    if (!frame_->getName().empty() && frame_->getName() != path)
        return frame_->getName();
    return path;
}

} // namespace engine
