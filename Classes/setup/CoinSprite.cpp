// The toss coin and its two spins.
#include "setup/CoinSprite.h"

#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"

using namespace engine;

CoinSprite* CoinSprite::create()
{
    return createRef<CoinSprite>();
}

bool CoinSprite::init()
{
    if (!Sprite::init())
        return false;
    // Without the cached frame the coin has no picture of its own, but init still succeeds.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("coin001.png"))
        setSpriteFrame(frame);
    setName("Coin");
    const Size visible = Director::getInstance()->getVisibleSize();
    setPosition(Vec2(visible.width / 2, visible.height / 2));
    return true;
}

void CoinSprite::spin(const char* animationKey)
{
    // Ends any movement as well as the earlier spin, so a caller that also moves the coin must
    // start the move after the spin. An unknown key leaves the coin standing still.
    stopAllActions();
    Animation* animation = AnimationCache::getInstance()->getAnimation(animationKey);
    Animate* animate = animation ? Animate::create(animation) : nullptr;
    if (animate)
        runAction(RepeatForever::create(animate));
}

void CoinSprite::toFast()
{
    log("<%s> runAnimation", mTag);
    spin("fast");
}

void CoinSprite::toSlow()
{
    spin("slow");
}
