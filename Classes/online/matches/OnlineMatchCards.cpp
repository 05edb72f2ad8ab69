/*
 * Copies a player's record into the named nodes of a card, leaving out whatever node the card
 * lacks. Both fill functions write their texts and flag through the same two helpers and finish
 * with showPicture, which keeps one network picture inside the frame. No state is held here, so a
 * card can be filled again at any time.
 */
#include "online/matches/OnlineMatchCards.h"

#include "core/Language.h"
#include "core/MyResources.h"
#include "online/client/NetSprite.h"
#include "online/client/PictureAddress.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

#include <cstdio>

using namespace engine;

namespace online_match_cards
{

namespace
{
constexpr const char* kDefaultPicture = "Res/online/uesr.jpg";
constexpr const char* kImageDef = "image_def";
constexpr const char* kImageIcon = "image_icon";

void setText(Node* root, const char* path, const std::string& text)
{
    if (auto* label = root ? ui::findNode<ui::Text>(root, path) : nullptr)
        label->setString(text);
}

void setPicture(Node* root, const char* path, const std::string& picture)
{
    if (auto* image = root ? ui::findNode<ui::ImageView>(root, path) : nullptr)
        image->loadTexture(picture);
}
} // namespace

void fillPlayerCard(Node* card, const Player& player)
{
    if (!card)
        return;
    setText(card, "Player_name", player.name);
    setText(card, "Player_total_score", std::to_string(player.total_Score));
    setPicture(card, "Image_lang", Language::getCountryIcon(player.lang));
    showPicture(card, player.headIconUrl);
}

void fillReadyCard(Node* card, const Player& player)
{
    if (!card)
        return;
    setText(card, "Text_name", player.name);
    setPicture(card, "Image_lang", Language::getCountryIcon(player.lang));
    setPicture(card, "Image_class", MyResources::getRankingClassImage(static_cast<float>(player.ratingClass)));
    char battles[48];
    // The number is padded to at least two digits: 7 gives "Battle total 07" and 123 gives "Battle
    // total 123". The buffer has room for the longest int.
    std::snprintf(battles, sizeof battles, "Battle total %02d", player.battleTotal);
    setText(card, "Text_total_battle", battles);
    showPicture(card, player.headIconUrl);
}

void showPicture(Node* card, const std::string& fileName)
{
    auto* frame = card ? ui::findNode<ui::ImageView>(card, kImageDef) : nullptr;
    if (!frame)
        return;
    // Looking the icon up by name lets a refilled card reuse it instead of stacking a second
    // picture on the first.
    auto* icon = dynamic_cast<NetSprite*>(frame->getChildByName(kImageIcon));
    if (!icon)
    {
        icon = NetSprite::create(kDefaultPicture);
        if (!icon)
            return;
        icon->setName(kImageIcon);
        icon->setImageContentSize(frame->getContentSize());
        // Anchor and position at the origin put the icon's lower left corner on the frame's, so at
        // the frame's size it covers it exactly.
        icon->setAnchorPoint(Vec2(0, 0));
        icon->setPosition(Vec2(0, 0));
        frame->addChild(icon);
    }
    icon->setFullImageUrl(PictureAddress::download(fileName), fileName);
}

} // namespace online_match_cards
