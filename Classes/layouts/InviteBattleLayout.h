// The invitation dialogs' layouts: the box "dailog" under the root "Layer", with the member card
// "Panel_info", the game type and first-thrower choices and start and cancel, told apart by their tags.
#pragma once

#include "layouts/LayoutContract.h"

#include <vector>

namespace layouts::InviteBattle
{

inline constexpr const char* kFile01 = "invite_battle_01_Layer.csb";       // 01 games: 501 or 701
inline constexpr const char* kFileCricket = "invite_battle_sc_Layer.csb";  // Cricket: no type to choose
inline constexpr const char* kFilePractice = "invite_battle_pr_Layer.csb"; // the count-up family
inline constexpr const char* kFileResult = "invitebattle_resultLayer.csb"; // the invited user's answer
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/'.
inline constexpr const char* kDailog = "dailog"; // pops in from scale 0
inline constexpr const char* kButton501 = "dailog/Button_501";
inline constexpr const char* kButton701 = "dailog/Button_701";
inline constexpr const char* kButtonCu = "dailog/Button_cu";
inline constexpr const char* kButtonCcu = "dailog/Button_ccu";
inline constexpr const char* kButtonHt = "dailog/Button_ht";
inline constexpr const char* kButtonFirst = "dailog/Button_first";   // the inviter throws first
inline constexpr const char* kButtonRandom = "dailog/Button_random"; // the first thrower is drawn
inline constexpr const char* kButtonCancel = "dailog/Button_cancel";
inline constexpr const char* kButtonStart = "dailog/Button_start";
inline constexpr const char* kTextGameType = "dailog/Text_gametype"; // answer dialog: the invited game
inline constexpr const char* kTextFirst = "dailog/Text_first";       // answer dialog: who throws first
// The member card.
inline constexpr const char* kPanelInfo = "dailog/Panel_info";
inline constexpr const char* kImageDef = "dailog/Panel_info/image_def"; // holds the picture "image_icon"

inline constexpr int kTag501 = 132;
inline constexpr int kTag701 = 133;
inline constexpr int kTagCu = 134;
inline constexpr int kTagCcu = 135;
inline constexpr int kTagHt = 136;
inline constexpr int kTagCancel = 157;
inline constexpr int kTagStart = 158;
inline constexpr int kTagFirst = 350;
inline constexpr int kTagRandom = 351;

inline std::vector<NodeContract> cardNodes()
{
    return {
        {kDailog, "Layout", -1},
        {kPanelInfo, "Layout", -1},
        {std::string(kPanelInfo) + "/Text_name", "Text", -1},
        {std::string(kPanelInfo) + "/Image_local", "ImageView", -1},
        {std::string(kPanelInfo) + "/Image_class", "ImageView", -1},
        {kImageDef, "Layout", -1},
        {std::string(kPanelInfo) + "/Text_total_battle", "Text", -1},
        {kButtonCancel, "Button", kTagCancel},
        {kButtonStart, "Button", kTagStart},
    };
}

inline std::vector<NodeContract> invitationNodes(std::vector<NodeContract> typeButtons)
{
    std::vector<NodeContract> nodes = cardNodes();
    nodes.push_back({kButtonFirst, "Button", kTagFirst});
    nodes.push_back({kButtonRandom, "Button", kTagRandom});
    nodes.insert(nodes.end(), typeButtons.begin(), typeButtons.end());
    return nodes;
}

inline const LayoutContract kContract01{
    kFile01, invitationNodes({{kButton501, "Button", kTag501}, {kButton701, "Button", kTag701}}), kRoot};
inline const LayoutContract kContractCricket{kFileCricket, invitationNodes({}), kRoot};
inline const LayoutContract kContractPractice{
    kFilePractice,
    invitationNodes({{kButtonCu, "Button", kTagCu}, {kButtonCcu, "Button", kTagCcu}, {kButtonHt, "Button", kTagHt}}),
    kRoot};
inline const LayoutContract kContractResult{kFileResult,
                                            []
                                            {
                                                std::vector<NodeContract> nodes = cardNodes();
                                                nodes.push_back({kTextGameType, "Text", -1});
                                                nodes.push_back({kTextFirst, "Text", -1});
                                                return nodes;
                                            }(),
                                            kRoot};

} // namespace layouts::InviteBattle
