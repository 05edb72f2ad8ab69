// The boss sprite: body, blood bar, the loop of its state and the hit shake.
#include "games/party/BossSprite.h"

#include "engine/Log.h"
#include "games/PartyAnimations.h"
#include "games/party/RPGGameLogic.h"
#include "ui/Layout.h"

#include <cstdio>

using namespace engine;

namespace
{
// Draws the boss from the blood that RPGGameLogic holds: the share left picks the body's looping
// animation as well as the length and texture of the bar. A hit shakes the body at once, but the
// new blood shows only when the 0.8 s timer fires and refreshes bar and body together.
// StopAnimation puts a new sprite in place of the body, so a pointer taken from body() is out of
// date after it.
constexpr float kBodyScale = 1.2f;
constexpr float kShakeSeconds = 0.8f;
constexpr float kBarSeconds = 0.5f;
const Vec2 kPlace(960, 720);
const Size kBarFrameSize(734, 24);
const Vec2 kBarFramePlace(0, 275);

// The pattern must hold exactly one %s, which receives "low", "mid" or "high"; a result over 95
// characters would be cut off.
std::string statePath(const char* pattern, rpg::BloodState state)
{
    char path[96];
    std::snprintf(path, sizeof path, pattern, rpg::bloodWord(state));
    return path;
}
} // namespace

BossSprite* BossSprite::create()
{
    return createRef<BossSprite>();
}

bool BossSprite::init()
{
    if (!Node::init())
        return false;
    setPosition(kPlace);
    StopAnimation();
    auto* frame = ui::Layout::create();
    frame->setName("bloodView");
    frame->setContentSize(kBarFrameSize);
    frame->setBackGroundImage("Res/rpg/Boss/varorozer_rpg_monster_lifebar.png");
    frame->setAnchorPoint(Vec2(0.5f, 1.0f));
    frame->setPosition(kBarFramePlace);
    addChild(frame);
    mBloodBar = ui::LoadingBar::create("Res/rpg/Boss/boss_blood_high.png", 0);
    mBloodBar->setDirection(ui::LoadingBar::Direction::LEFT);
    mBloodBar->setPosition(Vec2(kBarFrameSize.width / 2, kBarFrameSize.height / 2));
    frame->addChild(mBloodBar);
    runDefaultAnimation();
    return true;
}

void BossSprite::onEnter()
{
    Node::onEnter();
    BloodBarChange();
}

float BossSprite::ratio() const
{
    const Role boss = RPGGameLogic::getInstance()->getBossRole();
    return rpg::bloodRatio(boss.getRoleBlood(), boss.getRoleTotalBlood());
}

void BossSprite::runDefaultAnimation()
{
    log("<%s> runDefaultAnimation", mTag);
    const float share = ratio();
    log("<%s> percent:%f", mTag, share);
    mBloodState = rpg::bloodStateOf(share);
    // The state has to be set before this call, because StopAnimation picks the still frame by
    // mBloodState and the loop then runs on the sprite it creates.
    StopAnimation();
    party::animateForever(mBody, statePath("boss_blood_%s", mBloodState).c_str());
}

void BossSprite::StopAnimation()
{
    log("<%s> StopAnimation", mTag);
    if (mBody)
        mBody->removeFromParent();
    mBody = Sprite::createWithSpriteFrameName(statePath("varorozer_rpg_monster_%s_01.png", mBloodState));
    if (!mBody)
        mBody = Sprite::create();
    mBody->setName("Boss");
    mBody->setScale(kBodyScale);
    addChild(mBody);
}

void BossSprite::runTakeAnimation()
{
    if (mBody)
        party::shakeForever(mBody);
    // A second hit within 0.8 s restarts the wait, so a quick series of hits ends in one refresh.
    unschedule(&BossSprite::takeAnimationEnd);
    scheduleOnce(&BossSprite::takeAnimationEnd, kShakeSeconds);
}

void BossSprite::takeAnimationEnd(float)
{
    StopAnimation();
    BloodBarChange();
    runDefaultAnimation();
}

void BossSprite::BloodBarChange()
{
    log("<%s> BloodBarChange", mTag);
    if (!mBloodBar)
        return;
    const float share = ratio();
    mBloodBar->stopAllActions();
    // Starts from the percentage shown now, so an interrupted move goes on without a jump. With 50
    // of 200 blood the share is 0.25: the bar runs to 25 and takes the low texture.
    mBloodBar->runAction(ProgressFromTo::create(kBarSeconds, mBloodBar->getPercent(), share * 100));
    mBloodBar->loadTexture(statePath("Res/rpg/Boss/boss_blood_%s.png", rpg::bloodStateOf(share)));
}
