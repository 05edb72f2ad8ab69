/*
 * Fills the player cards and ready cards of the online match screens from `Context::mPlayerList`
 * and marks whose turn it is. `showPlayers` writes the texts directly and leaves flags, badges and
 * portraits to two helpers that skip a missing node, so a layout lacking an element still works.
 * `showTurn` keeps no state of its own: the caller has to remember which card was lit last and
 * pass it in.
 */
#include "online/matches/OnlineMatchScreenParts.h"

#include "core/Context.h"
#include "core/Language.h"
#include "core/MyResources.h"
#include "online/client/NetSprite.h"
#include "online/client/PictureAddress.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace online_match_screen
{
namespace
{
constexpr const char* kDefaultPicture = "Res/online/uesr.jpg";

void setPicture(Node* root, const char* path, const std::string& picture)
{
    if (auto* image = root ? ui::findNode<ui::ImageView>(root, path) : nullptr)
        image->loadTexture(picture);
}

// The user picture in a card's frame: made once, then asked for the player's picture.
void showPicture(Node* card, const std::string& fileName)
{
    auto* frame = ui::findNode<ui::ImageView>(card, kCardPicture);
    if (!frame)
        return;
    // The icon is looked up by name on each call, so filling a card again changes the picture of
    // the existing sprite and does not stack a second one on top.
    auto* icon = dynamic_cast<NetSprite*>(frame->getChildByName(kPictureName));
    if (!icon)
    {
        icon = NetSprite::create(kDefaultPicture);
        if (!icon)
            return;
        icon->setName(kPictureName);
        icon->setImageContentSize(frame->getContentSize());
        icon->setAnchorPoint(Vec2(0, 0));
        icon->setPosition(Vec2(0, 0));
        frame->addChild(icon);
    }
    icon->setFullImageUrl(PictureAddress::download(fileName), fileName);
}
} // namespace

void showPlayers(Node* cards[2], Node* readyCards[2], int count)
{
    // The smallest of `count`, two and the list size ends the loop. With `count` 2 and one listed
    // player only card 0 is filled, and card 1 keeps what it showed.
    for (int i = 0; i < count && i < 2 && static_cast<size_t>(i) < Context::mPlayerList.size(); ++i)
    {
        const Player& player = Context::mPlayerList[static_cast<size_t>(i)];
        if (Node* c = cards[i])
        {
            setText(c, kCardName, player.name);
            setText(c, kCardTotal, std::to_string(player.total_Score));
            setPicture(c, kCardLang, Language::getCountryIcon(player.lang));
            showPicture(c, player.headIconUrl);
        }
        if (Node* ready = readyCards[i])
        {
            setText(ready, kReadyName, player.name);
            setPicture(ready, kReadyLang, Language::getCountryIcon(player.lang));
            setPicture(ready, kReadyClass, MyResources::getRankingClassImage(static_cast<float>(player.ratingClass)));
            char battles[48];
            // At least two digits: 7 gives "Battle total 07", 123 gives "Battle total 123".
            std::snprintf(battles, sizeof battles, "Battle total %02d", player.battleTotal);
            setText(ready, kReadyBattles, battles);
            showPicture(ready, player.headIconUrl);
        }
    }
}

void showTurn(Node* root, Node* lastCard, Node* card, bool own)
{
    // The old highlight goes off before the new one comes on, so passing the same card twice
    // leaves it lit.
    if (lastCard)
        if (Node* bg = lastCard->getChildByName(kCardHighlight))
            bg->setVisible(false);
    if (card)
        if (Node* bg = card->getChildByName(kCardHighlight))
            bg->setVisible(true);
    setPicture(root, "bg", own ? "0524_VS_BG.png" : "0524_VS_BG_01.png");
    if (Node* total = root ? root->getChildByName(kCardTotal) : nullptr)
        total->setVisible(own);
}

} // namespace online_match_screen
