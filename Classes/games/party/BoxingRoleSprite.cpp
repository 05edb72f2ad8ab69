// The boxer card: building it, its badges and blood bar, its looks and its hit and heal animations.
#include "games/party/BoxingRoleSprite.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "games/PartyAnimations.h"
#include "games/party/BoxingGameLogic.h"
#include "layouts/BoxingAttackAnimationLayout.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"
#include "ui/Timeline.h"

#include <cstdio>

using namespace engine;
namespace L = layouts::BoxingAttackAnimation;

namespace
{
const Size kCardSize(320, 595);
// This is half of kCardSize (320 / 2 and 595 / 2), because the picture view is a child of the card
// area and is placed from that area's lower left corner. kInfoPlace and kBarPlace are offsets from
// the card node's own origin, which is the middle of the card.
const Vec2 kCardCentre(160, 297.5f);
const Size kRoleViewSize(277, 546);
const Size kInfoSize(275, 67);
const Vec2 kInfoPlace(0, -237.67f);
const Vec2 kBarPlace(0, -320);
// The tag lets setReady stop the scaling alone and leave other actions on the card running.
constexpr int kReadyActionTag = 0xB0;
constexpr float kReadyScale = 1.3f;
constexpr float kReadySeconds = 0.3f;
constexpr float kBobSeconds = 0.7f;
constexpr float kBobHeight = 15;
constexpr float kBarSeconds = 0.5f;
constexpr float kAddBloodScale = 3.0f;
constexpr float kNumberFontSize = 44;
const Color4B kBlack(0, 0, 0, 255);
const Color4B kHealColour(255, 0, 18, 255);

constexpr const char* kHitBadge = "Res/boxing/boxing_hit_number_bg.png";
constexpr const char* kHealBadge = "Res/boxing/boxing_healing_number_bg.png";
constexpr const char* kGlows[] = {"Res/boxing/boxing_red_Radiance.png", "Res/boxing/boxing_blue_Radiance.png",
                                  "Res/boxing/boxing_yellow_Radiance.png", "Res/boxing/boxing_green_Radiance.png"};
// The pictures of the looks, by blood level 1 to 3.
constexpr const char* kLookPatterns[] = {"Res/boxing/role%d/boxing_role%d_3.png",
                                         "Res/boxing/role%d/boxing_role%d_2.png",
                                         "Res/boxing/role%d/boxing_role%d_1.png"};
constexpr const char* kDeadPattern = "Res/boxing/role%d/role%d-dead.png";
constexpr const char* kHitLeftPattern = "Res/boxing/role%d/boxing_role%d_hit_left.png";
constexpr const char* kHitRightPattern = "Res/boxing/role%d/boxing_role%d_hit_right.png";

// The text stays empty until showNumber fills it. showNumber finds it by the child name "Text", so
// the name must be the same in both places.
ui::ImageView* badge(int tag, float x)
{
    ui::ImageView* bg = ui::ImageView::create(kHitBadge);
    bg->setTag(tag);
    bg->setAnchorPoint(Vec2(0.5f, 0.5f));
    bg->setPosition(Vec2(x, 33.5f));
    ui::Text* text = ui::Text::create("", "Res/fonts/Arial Black.ttf", kNumberFontSize);
    text->setName("Text");
    text->setTextColor(kBlack);
    text->setPosition(Vec2(34.5f, 33.5f));
    bg->addChild(text);
    return bg;
}

void showNumber(ui::ImageView* bg, int number, const Color4B& colour)
{
    if (!bg)
        return;
    if (auto* text = dynamic_cast<ui::Text*>(bg->getChildByName("Text")))
    {
        text->setString(std::to_string(number));
        text->setTextColor(colour);
    }
}
} // namespace

BoxingRoleSprite* BoxingRoleSprite::create()
{
    return createRef<BoxingRoleSprite>();
}

// The type is only stored here. Nothing init() builds depends on it, so the card has no boxer
// picture until initSprite is called.
BoxingRoleSprite* BoxingRoleSprite::createNode(BoxingRoleType type)
{
    BoxingRoleSprite* sprite = create();
    if (sprite)
        sprite->mRoleType = type;
    return sprite;
}

BoxingRoleSprite::~BoxingRoleSprite() = default;

// Children of equal order are drawn in the order they are added: the glow goes behind the card,
// the blood bar over its background. The number strip has order 1 and so stays above them.
bool BoxingRoleSprite::init()
{
    if (!Node::init())
        return false;
    mRadiance = ui::ImageView::create();
    mRadiance->setVisible(false);
    addChild(mRadiance);

    mCardArea = ui::Layout::create();
    mCardArea->setName("CardArea");
    mCardArea->setAnchorPoint(Vec2(0.5f, 0.5f));
    mCardArea->setPosition(Vec2(0, 0));
    mCardArea->setContentSize(kCardSize);
    mCardArea->setBackGroundImage("Res/boxing/boxing_card_bg.png");
    addChild(mCardArea);

    mRoleView = ui::ScrollView::create();
    mRoleView->setName("RoleView");
    mRoleView->setAnchorPoint(Vec2(0.5f, 0.5f));
    mRoleView->setPosition(kCardCentre);
    mRoleView->setContentSize(kRoleViewSize);
    mRoleView->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    mCardArea->addChild(mRoleView);

    mRoleInfoView = ui::Layout::create();
    mRoleInfoView->setName("RoleInfoView");
    mRoleInfoView->setContentSize(kInfoSize);
    mRoleInfoView->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    mRoleInfoView->setBackGroundImage("Res/boxing/boxing-Numeber_bg.png");
    mRoleInfoView->setAnchorPoint(Vec2(0.5f, 0.5f));
    mRoleInfoView->setPosition(kInfoPlace);
    addChild(mRoleInfoView, 1);

    mNumberBg1 = badge(0, 44);
    mNumberBg2 = badge(1, 137.5f);
    mNumberBg3 = badge(2, 236.5f);
    mRoleInfoView->addChild(mNumberBg1);
    mRoleInfoView->addChild(mNumberBg2);
    mRoleInfoView->addChild(mNumberBg3);

    mBloodBarBg = Sprite::create("Res/boxing/boxing_blood_bar_bg.png");
    mBloodBarBg->setName("barbg");
    mBloodBarBg->setPosition(kBarPlace);
    addChild(mBloodBarBg);

    // The node is loaded but not attached; runTakeAnimation attaches it for each punch. The card's
    // own reference keeps it alive while it has no parent between punches.
    mAttackNode = ui::LayoutLoader::load(L::kFile);
    mAttackTimeline = ui::LayoutLoader::loadTimeline(L::kFile);
    if (mAttackTimeline)
    {
        // Frame events swap the boxer's picture during a punch. The end of whichever punch was
        // played leads to TakeAnimationEnd, which brings the bar and the look up to date.
        mAttackTimeline->setFrameEventCallFunc([this](ui::Frame* frame) { FrameEventCallFunc(frame); });
        for (const char* punch : L::kPunch)
            mAttackTimeline->setAnimationEndCallFunc(punch, [this] { TakeAnimationEnd(); });
    }

    mBloodBar = ui::LoadingBar::create("Res/boxing/boxing_blood_bar.png", 100);
    mBloodBar->setName("bloodbar");
    mBloodBar->setDirection(ui::LoadingBar::Direction::LEFT);
    mBloodBar->setPosition(kBarPlace);
    addChild(mBloodBar);
    return true;
}

// Both placeholders take the same number: with mRoleNumber 3 the last look pattern gives
// "Res/boxing/role3/boxing_role3_1.png". A pattern with one placeholder also works, but a path
// over 95 characters would be cut.
std::string BoxingRoleSprite::picture(const char* pattern) const
{
    char path[96];
    std::snprintf(path, sizeof path, pattern, mRoleNumber, mRoleNumber);
    return path;
}

// The boxer is looked up at each call and not kept, so the card follows changes in the role list.
// The callers test for null before they read it.
const BoxingRole* BoxingRoleSprite::role() const
{
    return BoxingGameLogic::getInstance()->getPlayerRole(mPlayerIndex);
}

void BoxingRoleSprite::setInfoViewBg(int index)
{
    log("<%s> setInfoViewBg", mClassTag);
    mPlayerIndex = index;
    // An index outside 0 to 3 has no glow picture, so the texture is left as it was; the index is
    // still stored for role().
    if (index >= 0 && index < 4)
        mRadiance->loadTexture(kGlows[index]);
    mRadiance->setVisible(true);
}

// The new picture is added without removing an earlier one, so the caller has to clear the view
// first, as runDefaultAnimation does.
void BoxingRoleSprite::showRoleSprite(const std::string& file)
{
    mRoleSprite = Sprite::create(file);
    mRoleSprite->setName("Role");
    const Size size = mRoleView->getContentSize();
    mRoleSprite->setPosition(Vec2(size.width / 2, size.height / 2));
    mRoleView->addChild(mRoleSprite);
}

void BoxingRoleSprite::initSprite()
{
    log("<%s> initSprite", mClassTag);
    // Every picture path depends on this number, which stays 1 until this call. initSprite
    // therefore has to come before the first redraw of the card.
    mRoleNumber = static_cast<int>(mRoleType) + 1;
    showRoleSprite(picture(kLookPatterns[2]));
}

void BoxingRoleSprite::setReady(bool ready)
{
    // The flag is set first because both runDefaultAnimation (whether to bob) and setHitNumber
    // (which badges to show) read it.
    mIsReady = ready;
    // If the turn passes back within 0.3 s, the earlier scaling would still run and pull against
    // the new one.
    stopActionByTag(kReadyActionTag);
    Action* scale = ScaleTo::create(kReadySeconds, ready ? kReadyScale : 1.0f);
    scale->setTag(kReadyActionTag);
    runAction(scale);
    runDefaultAnimation();
    setHitNumber();
}

void BoxingRoleSprite::setHitNumber()
{
    log("<%s> setHitNumber", mClassTag);
    const BoxingRole* boxer = role();
    // The badges of a dead boxer keep their last numbers; runDefaultAnimation hides the whole
    // strip once the blood level is 0.
    if (!boxer || boxer->isDeath())
        return;
    const BoxingHitValue value = boxer->getHitValue();
    if (mIsReady)
    {
        // Only the middle badge remains for the thrower, and it changes to the heal picture. The
        // branch below has to load the hit picture again because the same badge serves both cases.
        mNumberBg1->setVisible(false);
        mNumberBg3->setVisible(false);
        mNumberBg2->loadTexture(kHealBadge);
        showNumber(mNumberBg2, value.mAddValue, kHealColour);
        return;
    }
    mNumberBg1->setVisible(true);
    mNumberBg3->setVisible(true);
    mNumberBg2->loadTexture(kHitBadge);
    showNumber(mNumberBg1, value.mHitValue1, kBlack);
    showNumber(mNumberBg2, value.mHitValue2, kBlack);
    showNumber(mNumberBg3, value.mHitValue3, kBlack);
}

// This sets the bar in motion and chooses the level but does not redraw the picture;
// runDefaultAnimation does that from mBloodLevel. With a total of 30, blood 20 gives 0.667 and
// level 3, 19 gives level 2, 10 gives 0.333 and still level 2, 9 gives level 1, and 0 or less
// gives level 0.
void BoxingRoleSprite::BloodBarChange()
{
    log("<%s> BloodBarChange", mClassTag);
    const BoxingRole* boxer = role();
    if (!boxer || boxer->getRoleTotalBlood() <= 0)
        return;
    const float ratio = static_cast<float>(boxer->getRoleBlood()) / static_cast<float>(boxer->getRoleTotalBlood());
    // The bar starts from the percentage it shows now, so a change that arrives during an earlier
    // movement continues from there without a jump.
    mBloodBar->stopAllActions();
    mBloodBar->runAction(ProgressFromTo::create(kBarSeconds, mBloodBar->getPercent(), ratio * 100));
    log("<%s> percent %f", mClassTag, static_cast<double>(ratio));
    if (ratio > 0.66f)
        mBloodLevel = 3;
    else if (ratio > 0.33f)
        mBloodLevel = 2;
    else if (ratio > 0)
        mBloodLevel = 1;
    else
        mBloodLevel = 0;
}

void BoxingRoleSprite::runDefaultAnimation()
{
    log("<%s> runDefaultAnimation", mClassTag);
    if (const BoxingRole* boxer = role(); boxer && boxer->getRoleTotalBlood() > 0)
        log("<%s> percent:%f", mClassTag,
            static_cast<double>(boxer->getRoleBlood()) / static_cast<double>(boxer->getRoleTotalBlood()));
    // This comes before the level is tested because stopping an unfinished punch can change
    // mBloodLevel.
    StopAnimation();
    if (mBloodLevel == 0)
    {
        // The dead look is a background of the view, not a sprite. The pointer is cleared with the
        // children, and the null then tells StopAnimation, FrameEventCallFunc and the bobbing
        // below that there is no picture to act on.
        mRoleView->removeAllChildren();
        mRoleSprite = nullptr;
        mRoleView->setBackGroundImage(picture(kDeadPattern));
        setInfoEnable(false);
    }
    else
    {
        if (mRoleSprite)
            mRoleSprite->removeFromParent();
        // A boxer a re-throw brought back to life is no longer shown dead.
        mRoleView->removeBackGroundImage();
        // Levels 1 to 3 map to entries 0 to 2. The sprite is made anew in the middle of the view,
        // so neither a hit picture nor a half-finished bob carries over.
        showRoleSprite(picture(kLookPatterns[mBloodLevel - 1]));
        setInfoEnable(true);
    }
    if (mIsReady && mRoleSprite)
    {
        // The two moves cancel out, 15 down and 15 up in 1.4 s, so the picture does not drift
        // however long the turn lasts.
        mRoleSprite->runAction(RepeatForever::create(Sequence::create(
            {MoveBy::create(kBobSeconds, Vec2(0, -kBobHeight)), MoveBy::create(kBobSeconds, Vec2(0, kBobHeight))})));
    }
}

void BoxingRoleSprite::runTakeAnimation(int damage)
{
    log("<%s> runTakeAnimation", mClassTag);
    // A second hit during a punch finds the one shared node still attached; it has to leave its
    // parent before it can be added again.
    if (mTakeNode)
    {
        mTakeNode->removeFromParent();
        mTakeNode = nullptr;
    }
    if (!mAttackNode || !mAttackTimeline)
        return;
    // Damage of 1 or less plays the first punch, 2 the second, and 3 or more the third.
    const char* name = L::kPunch[damage >= 3 ? 2 : (damage <= 1 ? 0 : 1)];
    addChild(mAttackNode.get());
    // While this pointer is set a punch is under way; StopAnimation uses it to tell whether a hit
    // was cut short.
    mTakeNode = mAttackNode.get();
    mTakeNode->runAction(mAttackTimeline.get());
    mAttackTimeline->play(name, false);
}

// The hit picture stays after the event until the next one or until TakeAnimationEnd redraws the
// boxer. The punch also plays for a boxer already shown dead, but there is then no picture to
// swap.
void BoxingRoleSprite::FrameEventCallFunc(ui::Frame* frame)
{
    if (!frame || !mRoleSprite)
        return;
    if (frame->getEvent() == L::kPunchLeft)
        mRoleSprite->setTexture(picture(kHitLeftPattern));
    else if (frame->getEvent() == L::kPunchRight)
        mRoleSprite->setTexture(picture(kHitRightPattern));
}

void BoxingRoleSprite::TakeAnimationEnd()
{
    log("<%s> TakeAnimationEnd", mClassTag);
    // The hit is over, not cut short: the redraw below is its own.
    if (mTakeNode)
    {
        mTakeNode->removeFromParent();
        mTakeNode = nullptr;
    }
    StopAnimation();
    // The level has to be computed before the redraw, or the card would show the look from before
    // the hit.
    BloodBarChange();
    runDefaultAnimation();
}

// The heal effect is a separate sprite over the card, so the boxer's picture and bar stay as they
// are until it ends. A new heal replaces one still showing.
void BoxingRoleSprite::runAddBloodAnimation()
{
    if (mAddBloodSprite)
    {
        mAddBloodSprite->removeFromParent();
        mAddBloodSprite = nullptr;
    }
    log("<%s> runAddBloodAnimation", mClassTag);
    Sprite* sprite = Sprite::create();
    sprite->setScale(kAddBloodScale);
    sprite->setName("AddBlood");
    addChild(sprite);
    mAddBloodSprite = sprite;
    party::animateOnce(sprite, "boxing_addBlood", [this] { AddBloodAnimationEnd(); });
}

void BoxingRoleSprite::AddBloodAnimationEnd()
{
    log("<%s> AddBloodAnimationEnd", mClassTag);
    if (mAddBloodSprite)
    {
        mAddBloodSprite->removeFromParent();
        mAddBloodSprite = nullptr;
    }
    // As after a punch, the level comes first: a heal from 9 to 10 of 30 lifts it from 1 to 2, and
    // the redraw then picks the better look.
    BloodBarChange();
    runDefaultAnimation();
}

// This ends the bobbing and any punch, but leaves the card's own scaling and a running heal effect
// alone.
void BoxingRoleSprite::StopAnimation()
{
    log("<%s> StopAnimation", mClassTag);
    if (mRoleSprite)
    {
        mRoleSprite->stopAllActions();
        mRoleSprite->removeAllChildren();
    }
    if (mTakeNode)
    {
        mTakeNode->removeFromParent();
        mTakeNode = nullptr;
        // A hit cut short (the turn passed within the punch) never reaches its end, the only other place
        // the bar and the look follow the blood: they follow it here, before the look is chosen.
        BloodBarChange();
    }
}

// A dead boxer's card loses its numbers, bar and glow together; the card background and the
// picture view stay.
void BoxingRoleSprite::setInfoEnable(bool flag)
{
    mRoleInfoView->setVisible(flag);
    mBloodBarBg->setVisible(flag);
    mBloodBar->setVisible(flag);
    mRadiance->setVisible(flag);
}
