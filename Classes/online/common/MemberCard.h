// One room member's card as every online screen shows it: nickname, country flag, rating class, the number
// of matches played where the card has room for it, and the member's picture from the picture server.
#pragma once

#include "engine/Node.h"
#include "online/client/BattleUser.h"

class NetSprite;
class OnlineUserProfile;

class MemberCard
{
public:
    static constexpr const char* kDefaultPicture = "Res/online/uesr.jpg";
    static constexpr const char* kPictureName = "image_icon";

    // Fills the card: below `info` the texts and pictures "Text_name", "Image_local", "Image_class" and,
    // when the card has it, "Text_total_battle"; into `pictureHolder` a new picture node "image_icon"
    // (in place of everything the holder held) that asks for the member's picture.
    static void fill(engine::Node* info, engine::Node* pictureHolder, const BattleUser& member);

    // A card panel "Panel" taken out of a freshly loaded "online_room_userinfo_Layer.csb", at (0, 0) with
    // anchor (0, 0), not yet on any parent; null when the file cannot be loaded.
    static engine::Node* loadCard();

    // Fills a whole card panel with `member`: the card's texts and picture, the in-battle mark while the
    // member plays a match.
    static void fillCard(engine::Node* card, const BattleUser& member);
    // The same for a stored online guest, who plays no match; the guest list rates a guest by PPD with MPD.
    static void fillGuest(engine::Node* card, const OnlineUserProfile& guest);

    // The new picture node alone; null when the default picture cannot be read.
    static NetSprite* replacePicture(engine::Node* pictureHolder, const std::string& headIcon);

    // Reads the picture at `path` again (dropping the engine's cached copy) into a sprite `pictureNode`.
    static void reloadPicture(engine::Node* pictureNode, const std::string& path);
};
