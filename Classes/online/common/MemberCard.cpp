/*
 * Writes a member's data into the nodes of a card and puts a fresh picture node in its holder.
 * fillCard finds the info panel and the picture holder in a whole card and passes them to fill,
 * which sets the texts and ends in replacePicture; fillGuest turns a guest into a BattleUser first
 * and then takes the same road. loadCard supplies a card for them. No state is kept between calls.
 */
#include "online/common/MemberCard.h"

#include "core/Language.h"
#include "core/MyUtility.h"
#include "engine/Texture.h"
#include "layouts/online_room_userinfo_LayerLayout.h"
#include "online/client/NetSprite.h"
#include "online/client/OnlineUserProfile.h"
#include "online/client/PictureAddress.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <cstdio>

using namespace engine;
namespace L = layouts::online_room_userinfo_Layer;

// Each node is looked up separately, so a card that lacks one still gets the others, and the
// picture is replaced even when info is null.
void MemberCard::fill(Node* info, Node* pictureHolder, const BattleUser& member)
{
    if (info)
    {
        if (auto* name = ui::findNode<ui::Text>(info, "Text_name"))
            name->setString(member.getName());
        if (auto* flag = ui::findNode<ui::ImageView>(info, "Image_local"))
            flag->loadTexture(Language::getCountryIcon(member.getLang()));
        if (auto* badge = ui::findNode<ui::ImageView>(info, "Image_class"))
            MyUtility::setRankingClassImage(badge, member.getPPD(), member.getMPR());
        // The strip's cards have no room for the total; the dialogs' cards do.
        if (auto* total = dynamic_cast<ui::Text*>(ui::lookupNode(info, "Text_total_battle")))
        {
            // The number is padded to two digits: 7 gives "Battle total 07", while 123 stays
            // "123". The 13 fixed characters, up to 11 for a 32-bit int and the terminator fit in
            // 32.
            char text[32];
            std::snprintf(text, sizeof text, "Battle total %02d", member.getTotal());
            total->setString(text);
        }
    }
    replacePicture(pictureHolder, member.getHeadIcon());
}

Node* MemberCard::loadCard()
{
    Node* loaded = ui::LayoutLoader::load(L::kFile);
    Node* card = loaded ? loaded->getChildByName(L::kPanel) : nullptr;
    if (!card)
        return nullptr;
    // Kept alive across the removal from the loaded file, then left to the release pool like a new node.
    engine::RefPtr<Node> held(card);
    // No clean-up, because the card goes on being used under another parent.
    card->removeFromParentAndCleanup(false);
    // From here the release pool holds the card, so the caller has to add it to a parent or retain
    // it before the pool is drained.
    held.autorelease();
    card->setAnchorPoint(Vec2(0, 0));
    card->setPosition(Vec2(0, 0));
    return card;
}

void MemberCard::fillCard(Node* card, const BattleUser& member)
{
    if (!card)
        return;
    fill(ui::findNode<Node>(card, L::kPanelInfo), ui::findNode<Node>(card, L::kImageDef), member);
    // Set in both directions, so a card that is filled again loses the mark once the member's
    // match is over.
    if (Node* busy = ui::findNode<Node>(card, L::kPanelIsBattle))
        busy->setVisible(member.isBattle());
}

void MemberCard::fillGuest(Node* card, const OnlineUserProfile& guest)
{
    // A temporary BattleUser lets guests share fillCard. The total is not set here, so it keeps
    // the value a new BattleUser starts with.
    BattleUser shown(guest.getUserID(), false);
    shown.setNickName(guest.getNickName());
    shown.setLang(guest.getLang());
    shown.setHeadIcon(guest.getHeadIcon());
    shown.setPPD(guest.getPPD());
    shown.setMPR(guest.getMPD());
    fillCard(card, shown);
}

NetSprite* MemberCard::replacePicture(Node* pictureHolder, const std::string& headIcon)
{
    if (!pictureHolder)
        return nullptr;
    // A fresh node per fill: a download still running for the member shown before cannot land on it.
    if (pictureHolder->getChildByName(kPictureName))
        pictureHolder->removeAllChildren();
    // The default picture stands in until the download arrives. When it cannot be read, the
    // earlier picture is already gone and the holder stays without one.
    NetSprite* picture = NetSprite::create(kDefaultPicture);
    if (!picture)
        return nullptr;
    picture->setName(kPictureName);
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setPosition(Vec2(0, 0));
    picture->setImageContentSize(pictureHolder->getContentSize());
    pictureHolder->addChild(picture);
    picture->setFullImageUrl(PictureAddress::download(headIcon), headIcon);
    return picture;
}

void MemberCard::reloadPicture(Node* pictureNode, const std::string& path)
{
    auto* sprite = dynamic_cast<Sprite*>(pictureNode);
    if (!sprite)
        return;
    // The cached texture has to go first, since setTexture with a path takes the texture from the
    // cache and would show the old image after the file had changed.
    TextureCache::getInstance()->removeTextureForKey(path);
    sprite->setTexture(path);
}
