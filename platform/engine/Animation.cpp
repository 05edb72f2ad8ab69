// Frame animations and their cache.
#include "engine/Animation.h"

#include "engine/Log.h"

namespace engine
{

// Builds animations from sprite frames, a delay and a loop count, and shares them by key through
// one process-wide cache. Both ways of adding a frame end in addSpriteFrame, which drops null
// frames.
Animation* Animation::create()
{
    return createRef<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops)
{
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->delay_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    // Skipped frames do not count towards getDuration(): three pointers with one null and a delay
    // of 0.5 last 1.0.
    if (frame)
        frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& picture)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    addSpriteFrame(SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize()), picture));
}

AnimationCache* AnimationCache::getInstance()
{
    static AnimationCache instance;
    return &instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& key)
{
    // A null animation leaves whatever is stored under the key.
    if (animation)
        animations_[key] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& key) const
{
    auto it = animations_.find(key);
    if (it == animations_.end())
    {
        log("AnimationCache: no animation named %s", key.c_str());
        return nullptr;
    }
    // The pointer is borrowed from the cache; a caller that needs it after removeAnimation must
    // hold its own reference.
    return it->second.get();
}

void AnimationCache::removeAnimation(const std::string& key)
{
    animations_.erase(key);
}

} // namespace engine
