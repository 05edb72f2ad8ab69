// The banner, card focus and background shared by the offline game screens.
#include "games/GameScreenParts.h"

#include "audio/SoundEngine.h"
#include "core/AlertDailogLayer.h"
#include "core/MyUtility.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "layouts/LayerPlayer1Layout.h"
#include "setup/PlayerIcon.h"
#include "ui/Layout.h"

#include <cstdio>

using namespace engine;
namespace Card = layouts::LayerPlayer1;

namespace game_screen
{
namespace
{
constexpr const char* kBannerPicture = "varorozer_changePlayer_bg.png";
constexpr float kBannerFadeSeconds = 0.5f;
// The round picture inside a card's icon.
constexpr float kIconScale = 0.66f;

void showFront(Node* card, bool front)
{
    if (Node* n = card->getChildByName(Card::kImageFront))
        n->setVisible(front);
    if (Node* n = card->getChildByName(Card::kImageFcous))
        n->setVisible(!front);
}
} // namespace

void showBanner(Node* panel, const char* name, Node* text)
{
    if (!panel || !text)
        return;
    panel->removeChildByName(name, true);
    ui::Layout* banner = ui::Layout::create();
    banner->setName(name);
    banner->setContentSize(Size(1920, 400));
    banner->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    banner->setAnchorPoint(Vec2(0.5f, 0.5f));
    banner->setPosition(Vec2(960, 540));
    banner->setCascadeOpacityEnabled(true);

    ui::ImageView* picture = ui::ImageView::create(kBannerPicture);
    picture->setScale(2.0f);
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(Vec2(960, 200));
    banner->addChild(picture);

    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(Vec2(960, 200));
    text->setScale(2.0f);
    text->setOpacity(0);
    banner->addChild(text);

    banner->setOpacity(0);
    panel->addChild(banner);
    banner->runAction(FadeIn::create(kBannerFadeSeconds));
    text->runAction(FadeIn::create(kBannerFadeSeconds));
}

void lowerCard(Node* card, const Vec2& place)
{
    if (!card)
        return;
    // A rise still under way would carry the card off its place.
    card->stopAllActions();
    card->setPosition(place);
    card->setScale(kLoweredScale);
    showFront(card, true);
}

Vec2 raiseCard(Node* card)
{
    if (!card)
        return {};
    Vec2 place = card->getPosition();
    card->runAction(MoveBy::create(kFocusRiseSeconds, Vec2(0, kFocusRise)));
    card->setScale(1.0f);
    showFront(card, false);
    return place;
}

void showPlayerIcon(ui::ImageView* icon, const Player& player, int index)
{
    if (!icon)
        return;
    auto showRound = [icon](const std::string& path)
    {
        Node* round = MyUtility::getIconNode(path);
        if (!round)
            return;
        const Size size = icon->getContentSize();
        round->setPosition(size.width / 2, size.height / 2);
        round->setScale(kIconScale);
        icon->addChild(round);
    };
    const char* slot = PlayerIcon::slotPicture(index);
    if (player.isMaster)
    {
        const std::string path = SqlUtil::getMyIconPath();
        if (PlayerIcon::hasPicture(path))
            showRound(path);
        else
            icon->loadTexture(PlayerIcon::kMaster);
    }
    else if (!PlayerIcon::isAnonymous(player))
    {
        const std::string path = SqlUtil::getIconPathByName(player.name);
        if (PlayerIcon::hasPicture(path))
            showRound(path);
        else
            icon->loadTexture(slot);
    }
    else
        icon->loadTexture(slot);
}

void shineCards(const std::vector<RefPtr<ui::ImageView>>& backgrounds, std::vector<RefPtr<Sprite>>& shines)
{
    for (size_t i = 0; i < backgrounds.size() && i < shines.size(); ++i)
    {
        ui::ImageView* background = backgrounds[i].get();
        if (!background)
            continue;
        if (shines[i] && shines[i]->getParent())
            shines[i]->removeFromParentAndCleanup(true);
        Sprite* shine = Sprite::create();
        const Size size = background->getContentSize();
        shine->setPosition(size.width / 2, size.height / 2);
        background->addChild(shine);
        shines[i] = shine;
        shine->setScale(2.0f);
        if (Animation* animation = AnimationCache::getInstance()->getAnimation("player_card_effect"))
            shine->runAction(Animate::create(animation));
    }
}

void showBoardError(Node* screen, std::string text, std::function<void()> onOk)
{
    if (!screen || screen->getChildByName(AlertDailogLayer::kName))
        return;
    AlertDailogLayer* box = AlertDailogLayer::creatDailog(std::move(text));
    if (!box)
        return;
    screen->addChild(box);
    SoundEngine::getInstance()->playEffect("audio/error.mp3");
    box->callback = std::move(onOk);
}

void removeSprite(Sprite*& sprite)
{
    if (!sprite)
        return;
    Sprite* shown = sprite;
    sprite = nullptr;
    shown->removeFromParentAndCleanup(true);
}

void showPlayerBackground(ui::ImageView* bg, const char* pattern, int index)
{
    if (!bg)
        return;
    char picture[64];
    std::snprintf(picture, sizeof picture, pattern, index);
    bg->loadTexture(picture);
}

Color4B dartTextColor(const std::string& text)
{
    auto has = [&text](const char* part) { return text.find(part) != std::string::npos; };
    if (has("BULL") || has("D-B") || (!has("S-B") && has("T-")))
        return has("S-B") ? Color4B(255, 210, 0, 255) : Color4B(255, 0, 0, 255);
    if (has("S-B"))
        return Color4B(255, 210, 0, 255);
    if (has("D-"))
        return Color4B(0, 255, 0, 255);
    return Color4B(255, 255, 255, 255);
}

} // namespace game_screen
