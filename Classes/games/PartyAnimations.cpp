// Cached animations on the party screens' sprites and their results.
#include "games/PartyAnimations.h"

#include "engine/Action.h"
#include "engine/Animation.h"

using namespace engine;

namespace party
{

// With a missing key, `then` runs inside this call, so the caller must be ready for it before
// animateOnce returns.
void animateOnce(Node* sprite, const char* key, std::function<void()> then)
{
    Animation* animation = AnimationCache::getInstance()->getAnimation(key);
    if (!animation)
    {
        if (then)
            then();
        return;
    }
    // Chaining the callback behind the animation in a Sequence is what delays it until the last
    // frame has been shown.
    if (then)
        sprite->runAction(Sequence::create({Animate::create(animation), CallFunc::create(std::move(then))}));
    else
        sprite->runAction(Animate::create(animation));
}

void animateForever(Node* sprite, const char* key)
{
    if (Animation* animation = AnimationCache::getInstance()->getAnimation(key))
        sprite->runAction(RepeatForever::create(Animate::create(animation)));
}

void shakeForever(Node* node)
{
    constexpr float kStep = 0.05f;
    constexpr float kDistance = 10;
    // The two moves cancel out, so the node is back where it started after each 0.1 s cycle and
    // does not drift.
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(kStep, Vec2(kDistance, 0)), MoveBy::create(kStep, Vec2(-kDistance, 0))})));
}

} // namespace party
