// A hero sprite: body, name plate, blood bar, its resting and ready loops, the hit shake, the heal effect
// and the death picture.
#include "games/party/RoleSprite.h"

#include "core/MyResources.h"
#include "engine/Log.h"
#include "games/PartyAnimations.h"
#include "games/party/RPGGameLogic.h"
#include "ui/Text.h"

#include <cstdio>

using namespace engine;

namespace
{
// Draws one hero from the blood that RPGGameLogic holds, looked up by the index given to
// setInfoViewBg, so that index has to be set before the bar or a loop is shown. The look changes
// by swapping the body sprite: a still picture, a resting or ready loop, or the death picture.
// Hits and heals play an effect first, then call BloodBarChange and runDefaultAnimation in that
// order, because the ready loop uses the blood state which BloodBarChange stores.
constexpr float kShakeSeconds = 0.8f;
constexpr float kBarSeconds = 0.5f;
constexpr float kHealScale = 2.0f;
const Size kInfoSize(327, 78);
const Vec2 kInfoPlace(-28, -152);
const Vec2 kBarPlace(186.5f, 12.8f);
const Vec2 kNamePlace(191, 49);
constexpr float kNameFontSize = 38;
constexpr const char* kDeathPicture = "Res/rpg/role/roledeath.png";
constexpr const char* kNamePlates[] = {
    "Res/rpg/varorozer_rpg_play1_NameArea.png", "Res/rpg/varorozer_rpg_play2_NameArea.png",
    "Res/rpg/varorozer_rpg_play3_NameArea.png", "Res/rpg/varorozer_rpg_play4_NameArea.png"};

void loadAnimationsOf(RoleType type)
{
    using Load = void (*)();
    static constexpr Load kLoads[] = {
        MyResources::loadRole1Animation,  MyResources::loadRole2Animation, MyResources::loadRole3Animation,
        MyResources::loadRole4Animation,  MyResources::loadRole5Animation, MyResources::loadRole6Animation,
        MyResources::loadRole7Animation,  MyResources::loadRole8Animation, MyResources::loadRole9Animation,
        MyResources::loadRole10Animation,
    };
    // Types count from 1 and the table from 0: type 1 takes entry 0 and type 10 entry 9, while 0
    // or 11 loads nothing.
    const int index = static_cast<int>(type) - 1;
    if (index >= 0 && index < 10)
        kLoads[index]();
}
} // namespace

RoleSprite* RoleSprite::createNode(RoleType type)
{
    loadAnimationsOf(type);
    RoleSprite* sprite = create();
    // The type arrives only after init has run, so init puts in a blank body, and initSprite or
    // runDefaultAnimation has to be called later to show the hero.
    if (sprite)
        sprite->mRoleType = type;
    return sprite;
}

RoleSprite* RoleSprite::create()
{
    return createRef<RoleSprite>();
}

bool RoleSprite::init()
{
    if (!Node::init())
        return false;
    setBody(Sprite::create());
    mInfoView = ui::Layout::create();
    mInfoView->setName("RoleInfoView");
    mInfoView->setContentSize(kInfoSize);
    mInfoView->setAnchorPoint(Vec2(0.5f, 0.5f));
    mInfoView->setPosition(kInfoPlace);
    addChild(mInfoView, 1);
    // Starting at 0 percent makes the bar fill up when the hero first enters the scene.
    mBloodBar = ui::LoadingBar::create("Res/rpg/role_blood_high.png", 0);
    mBloodBar->setDirection(ui::LoadingBar::Direction::LEFT);
    mBloodBar->setPosition(kBarPlace);
    mInfoView->addChild(mBloodBar);
    auto* name = ui::Text::create("", "", kNameFontSize);
    name->setName("Text");
    name->setTextHorizontalAlignment(TextHAlignment::CENTER);
    name->setTextVerticalAlignment(ui::TextVAlignment::CENTER);
    name->setPosition(kNamePlace);
    mInfoView->addChild(name);
    return true;
}

void RoleSprite::onEnter()
{
    Node::onEnter();
    BloodBarChange();
}

void RoleSprite::setBody(Sprite* body)
{
    if (mBody)
        mBody->removeFromParent();
    // A null sprite, as from a picture that can't be loaded, becomes an empty one, so `mBody`
    // stays usable for the next animation.
    mBody = body ? body : Sprite::create();
    mBody->setName("Role");
    // The body lies at 0, under the name plate at 1 and the heal effect at 2.
    addChild(mBody, 0);
}

int RoleSprite::blood() const
{
    const Role* hero = RPGGameLogic::getInstance()->getPlayerRole(mIndex);
    return hero ? hero->getRoleBlood() : 0;
}

float RoleSprite::ratio() const
{
    const Role* hero = RPGGameLogic::getInstance()->getPlayerRole(mIndex);
    return hero ? rpg::bloodRatio(hero->getRoleBlood(), hero->getRoleTotalBlood()) : 0.0f;
}

bool RoleSprite::showsDeath() const
{
    // Death is read from the picture on show, so it turns false as soon as another body is set,
    // whatever the blood.
    return mBody && mBody->getDescriptionTexture() == kDeathPicture;
}

void RoleSprite::setInfoViewBg(int index)
{
    mIndex = index;
    if (index >= 0 && index < 4)
        mInfoView->setBackGroundImage(kNamePlates[index]);
}

void RoleSprite::setRoleName(std::string name)
{
    if (auto* text = mInfoView->getChildByName<ui::Text>("Text"))
        text->setString(name);
}

void RoleSprite::setReady(bool ready)
{
    // Only the flag changes here; the picture follows at the next runDefaultAnimation.
    mIsReady = ready;
}

void RoleSprite::initSprite()
{
    log("<%s> initSprite", mTag);
    StopAnimation();
    runDefaultAnimation();
}

void RoleSprite::runDefaultAnimation()
{
    log("<%s> runDefaultAnimation", mTag);
    log("<%s> percent:%f", mTag, ratio());
    const int type = static_cast<int>(mRoleType);
    char key[48];
    // Ready is tested before blood, so a ready hero gets the ready loop even at 0 blood.
    if (mIsReady)
    {
        StopAnimation();
        std::snprintf(key, sizeof key, "role%d_ready_fight_%s", type, rpg::bloodWord(mBloodState));
        party::animateForever(mBody, key);
        return;
    }
    if (blood() <= 0)
    {
        setBody(Sprite::create(kDeathPicture));
        return;
    }
    StopAnimation();
    // The resting loop works out its state from the current blood; type 3 with the word "high"
    // gives "role3_blood_high".
    std::snprintf(key, sizeof key, "role%d_blood_%s", type, rpg::bloodWord(rpg::bloodStateOf(ratio())));
    party::animateForever(mBody, key);
}

void RoleSprite::StopAnimation()
{
    log("<%s> StopAnimation", mTag);
    char frame[48];
    std::snprintf(frame, sizeof frame, "varorozer_rpg_role%d_high1.png", static_cast<int>(mRoleType));
    // The loop ends because its body is replaced by a still frame, and that frame is the "high"
    // one at any blood level.
    setBody(Sprite::createWithSpriteFrameName(frame));
}

void RoleSprite::runTakeAnimation()
{
    log("<%s> runTakeAnimation", mTag);
    if (mBody)
        party::shakeForever(mBody);
    // A second hit restarts the wait: hits at 0 and 0.5 s end the shake at 1.3 s, not 0.8 s.
    unschedule(&RoleSprite::takeAnimationEnd);
    scheduleOnce(&RoleSprite::takeAnimationEnd, kShakeSeconds);
}

void RoleSprite::takeAnimationEnd(float)
{
    log("<%s> TakeAnimationEnd", mTag);
    // The shake has no end of its own; replacing the body is what stops it.
    StopAnimation();
    BloodBarChange();
    runDefaultAnimation();
}

void RoleSprite::runAddBloodAnimation()
{
    if (mAddBloodSprite)
        mAddBloodSprite->removeFromParent();
    mAddBloodSprite = Sprite::create();
    mAddBloodSprite->setScale(kHealScale);
    addChild(mAddBloodSprite, 2);
    Sprite* effect = mAddBloodSprite;
    party::animateOnce(effect, "role_addBlood",
                       [this, effect]
                       {
                           // The pointer is cleared only if it still means this effect, so a newer
                           // heal's sprite isn't forgotten.
                           if (mAddBloodSprite == effect)
                               mAddBloodSprite = nullptr;
                           effect->removeFromParent();
                           BloodBarChange();
                           runDefaultAnimation();
                       });
}

void RoleSprite::BloodBarChange()
{
    log("<%s> BloodBarChange", mTag);
    const float share = ratio();
    log("<%s> percent %f", mTag, share);
    // Stored before the bar is tested, so the ready loop gets its state even without a bar.
    mBloodState = rpg::bloodStateOf(share);
    if (!mBloodBar)
        return;
    // An unfinished slide is dropped and the new one starts from the percentage on show: at 80
    // with a share of 0.5, it runs from 80 to 50.
    mBloodBar->stopAllActions();
    mBloodBar->runAction(ProgressFromTo::create(kBarSeconds, mBloodBar->getPercent(), share * 100));
    char picture[64];
    std::snprintf(picture, sizeof picture, "Res/rpg/role_blood_%s.png", rpg::bloodWord(mBloodState));
    mBloodBar->loadTexture(picture);
}
