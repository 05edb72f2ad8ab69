// The friends tab's layout: the two sorts, the search, the list and the own row.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineMyPageFriendLayer
{

inline constexpr const char* kFile = "OnlineMyPageFriendLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kPanelView = "Panel_View";
inline constexpr const char* kButtonRating = "Panel_View/Button_rating";            // sort by rating class
inline constexpr const char* kButtonName = "Panel_View/Button_name";                // sort by name length
inline constexpr const char* kButtonSerach = "Panel_View/Button_serach";            // find a user by public id
inline constexpr const char* kListView = "Panel_View/ListView";                     // the friends' rows
inline constexpr const char* kPanelPlayer = "Panel_View/Panel_player";              // the own row, shown once filled
inline constexpr const char* kPlayerPanelTop = "Panel_View/Panel_player/Panel_top"; // own rank frame
inline constexpr const char* kPlayerTop = "Panel_View/Panel_player/Panel_top/Text_top"; // own place
inline constexpr const char* kPlayerPicture = "Panel_View/Panel_player/image_def";      // own picture frame
inline constexpr const char* kPlayerInfo = "Panel_View/Panel_player/Panel_info";
inline constexpr const char* kPlayerName = "Panel_View/Panel_player/Panel_info/Text_name";    // own nickname
inline constexpr const char* kPlayerFlag = "Panel_View/Panel_player/Panel_info/Image_local";  // own flag
inline constexpr const char* kPlayerClass = "Panel_View/Panel_player/Panel_info/Image_class"; // own class badge

inline constexpr int kTagRating = 395;
inline constexpr int kTagName = 396;
inline constexpr int kTagSerach = 397;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanelView, "Layout", -1},
                                          {kButtonRating, "Button", kTagRating},
                                          {kButtonName, "Button", kTagName},
                                          {kButtonSerach, "Button", kTagSerach},
                                          {kListView, "ListView", -1},
                                          {kPanelPlayer, "Layout", -1},
                                          {kPlayerPanelTop, "Layout", -1},
                                          {kPlayerTop, "Text", -1},
                                          {kPlayerPicture, "ImageView", -1},
                                          {kPlayerInfo, "Layout", -1},
                                          {kPlayerName, "Text", -1},
                                          {kPlayerFlag, "ImageView", -1},
                                          {kPlayerClass, "ImageView", -1},
                                      },
                                      kRoot};

} // namespace layouts::OnlineMyPageFriendLayer
