// The guest list's member cards.
#include "online/social/GuestCard.h"

#include "core/Language.h"
#include "core/MyUtility.h"
#include "engine/Ref.h"
#include "layouts/online_room_userinfo_LayerLayout.h"
#include "online/client/OnlineUserProfile.h"
#include "online/social/SocialCard.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::online_room_userinfo_Layer;

namespace guest_card
{

Node* loadCard()
{
    Node* file = ui::LayoutLoader::load(L::kFile);
    Node* card = file ? ui::findNode<Node>(file, L::kPanel) : nullptr;
    if (!card)
        return nullptr;
    // The loaded file's tree holds the card, and leaving its parent drops that reference. The
    // extra retain carries the card across the removal, and autorelease balances it afterwards, so
    // the caller must add the card to a parent or retain it soon.
    card->retain();
    card->removeFromParentAndCleanup(false);
    card->autorelease();
    card->setAnchorPoint(Vec2(0, 0));
    card->setPosition(Vec2(0, 0));
    return card;
}

void fillGuestCard(Node* card, const OnlineUserProfile& guest)
{
    if (!card)
        return;
    // Each widget is looked up and checked on its own, so a card that lacks one of them still gets
    // the rest filled.
    if (auto* name = ui::findNode<ui::Text>(card, "Panel_info/Text_name"))
        name->setString(guest.getNickName());
    if (auto* flag = ui::findNode<ui::ImageView>(card, "Panel_info/Image_local"))
        flag->loadTexture(Language::getCountryIcon(guest.getLang()));
    if (Node* battle = ui::findNode<Node>(card, "Panel_isBattle"))
        battle->setVisible(false);
    if (auto* badge = ui::findNode<ui::ImageView>(card, "Panel_info/Image_class"))
        MyUtility::setRankingClassImage(badge, guest.getPPD(), guest.getMPD());
    social_card::putUserPicture(ui::findNode<Node>(card, "image_def"), guest.getHeadIcon(), false);
}

} // namespace guest_card
