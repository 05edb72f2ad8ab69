// One-shot effect sprites.
#include "core/EffectSprite.h"

#include "engine/Action.h"
#include "engine/Animation.h"

using namespace engine;

namespace effects
{

// Plays a loaded animation once on a host node and passes the sprite to the caller's end function.
// The sprite stays on the host until someone removes it; a caller that kept the returned pointer
// can do so through remove, even before the animation ends.
Sprite* playOn(Node* host, const std::string& key, float scale, std::function<void(Node*)> onEnd)
{
    if (!host || !AnimationCache::getInstance()->hasAnimation(key))
        return nullptr;
    Animate* animate = Animate::create(AnimationCache::getInstance()->getAnimation(key));
    if (!animate)
        return nullptr;
    Sprite* sprite = Sprite::create();
    const Size& size = host->getContentSize();
    // Half the host's size: on a 200 by 100 host the sprite sits at 100, 50.
    sprite->setPosition(size.width / 2, size.height / 2);
    host->addChild(sprite);
    sprite->setScale(scale);
    sprite->runAction(Sequence::create({animate, CallFuncN::create(
                                                     [onEnd](Node* node)
                                                     {
                                                         if (onEnd)
                                                             onEnd(node);
                                                     })}));
    return sprite;
}

void remove(Sprite*& sprite)
{
    if (!sprite)
        return;
    Sprite* shown = sprite;
    // Cleared before the removal, so code that runs during it already finds the holder empty.
    sprite = nullptr;
    shown->removeFromParentAndCleanup(true);
}

} // namespace effects
