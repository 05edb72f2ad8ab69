/*
 * Writes a member's data into a card's nodes and gives the picture holder a fresh picture node.
 * fill sets the texts, flag and badge below the info node and ends in replacePicture, which can
 * also be called alone; reloadPicture works on an existing sprite instead. No state is kept
 * between calls.
 */
#include "online/lobby/MemberCard.h"

#include "core/Language.h"
#include "core/MyUtility.h"
#include "engine/Texture.h"
#include "online/client/NetSprite.h"
#include "online/client/PictureAddress.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

#include <cstdio>

using namespace engine;

// A null info skips just the texts, flag and badge; the picture is still replaced.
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
            // At least two digits are shown, so 5 becomes "Battle total 05", and even the longest
            // 32-bit int fits in the buffer.
            char text[32];
            std::snprintf(text, sizeof text, "Battle total %02d", member.getTotal());
            total->setString(text);
        }
    }
    replacePicture(pictureHolder, member.getHeadIcon());
}

NetSprite* MemberCard::replacePicture(Node* pictureHolder, const std::string& headIcon)
{
    if (!pictureHolder)
        return nullptr;
    // A fresh node per fill: a download still running for the member shown before cannot land on it.
    if (pictureHolder->getChildByName(kPictureName))
        pictureHolder->removeAllChildren();
    // Shown until the member's own picture arrives; if it cannot be read, null is returned after
    // the old picture has been removed.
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
    // Without this, setTexture would find the path in the cache and show the old image again.
    TextureCache::getInstance()->removeTextureForKey(path);
    sprite->setTexture(path);
}
