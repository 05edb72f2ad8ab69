// Frame animations and the animation cache by key.
#pragma once

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{

class Animation : public Ref
{
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFile(const std::string& picture);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float delay) { delay_ = delay; }
    float getDelayPerUnit() const { return delay_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    unsigned int getLoops() const { return loops_; }
    // Whether the sprite gets its frame from before the animation back when the animation ends.
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool getRestoreOriginalFrame() const { return restore_; }
    // One pass over the frames.
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

    bool init() { return true; }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned int loops_ = 1;
    bool restore_ = false;
};

class AnimationCache
{
public:
    static AnimationCache* getInstance();

    // Replaces an animation already stored under the key.
    void addAnimation(Animation* animation, const std::string& key);
    // Null (and a log line) for an unknown key.
    Animation* getAnimation(const std::string& key) const;
    // An absent key is no error.
    void removeAnimation(const std::string& key);
    bool hasAnimation(const std::string& key) const { return animations_.count(key) != 0; }
    void removeAll() { animations_.clear(); }
    size_t size() const { return animations_.size(); }

private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

} // namespace engine
