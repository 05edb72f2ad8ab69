// The ranking tab's layout: the three filters, the statistic's title and filter button, and the own entry; the card
// strip is added by the tab.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineMyPageRankingLayer
{

inline constexpr const char* kFile = "OnlineMyPageRankingLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kPanelView = "Panel_View";
inline constexpr const char* kButtonCountry = "Panel_View/Button_country";          // own country
inline constexpr const char* kButtonGlobal = "Panel_View/Button_global";            // all users
inline constexpr const char* kButtonFriend = "Panel_View/Button_friend";            // friends
inline constexpr const char* kTextSelectType = "Panel_View/Text_select_type";       // the ranked statistic's title
inline constexpr const char* kButtonSelectType = "Panel_View/Button_select_type";   // opens the filter dialog
inline constexpr const char* kPanelPlayer = "Panel_View/Panel_player";              // the own entry, shown once filled
inline constexpr const char* kPlayerPanelTop = "Panel_View/Panel_player/Panel_top"; // rank frame
inline constexpr const char* kPlayerTop = "Panel_View/Panel_player/Panel_top/Text_top"; // place
inline constexpr const char* kPlayerPicture = "Panel_View/Panel_player/image_def";      // picture frame
inline constexpr const char* kPlayerInfo = "Panel_View/Panel_player/Panel_info";
inline constexpr const char* kPlayerName = "Panel_View/Panel_player/Panel_info/Text_name";   // nickname
inline constexpr const char* kPlayerLevel = "Panel_View/Panel_player/Panel_info/Text_level"; // the ranked value
inline constexpr const char* kPlayerFlag = "Panel_View/Panel_player/Panel_info/Image_local"; // flag

inline constexpr int kTagCountry = 395;
inline constexpr int kTagFriend = 396;
inline constexpr int kTagSelectType = 397;
inline constexpr int kTagGlobal = 408;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanelView, "Layout", -1},
                                          {kButtonCountry, "Button", kTagCountry},
                                          {kButtonGlobal, "Button", kTagGlobal},
                                          {kButtonFriend, "Button", kTagFriend},
                                          {kTextSelectType, "Text", -1},
                                          {kButtonSelectType, "Button", kTagSelectType},
                                          {kPanelPlayer, "Layout", -1},
                                          {kPlayerPanelTop, "Layout", -1},
                                          {kPlayerTop, "Text", -1},
                                          {kPlayerPicture, "ImageView", -1},
                                          {kPlayerInfo, "Layout", -1},
                                          {kPlayerName, "Text", -1},
                                          {kPlayerLevel, "Text", -1},
                                          {kPlayerFlag, "ImageView", -1},
                                      },
                                      kRoot};

} // namespace layouts::OnlineMyPageRankingLayer
