// A member card of the online lists: picture, nickname, flag, class badge and the in-battle mark.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::online_room_userinfo_Layer
{

inline constexpr const char* kFile = "online_room_userinfo_Layer.csb";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kPanel = "Panel";             // one card, taken out of the file
inline constexpr const char* kPicture = "Panel/image_def"; // picture frame
inline constexpr const char* kInfo = "Panel/Panel_info";
inline constexpr const char* kName = "Panel/Panel_info/Text_name";    // nickname
inline constexpr const char* kFlag = "Panel/Panel_info/Image_local";  // flag
inline constexpr const char* kClass = "Panel/Panel_info/Image_class"; // class badge
inline constexpr const char* kIsBattle = "Panel/Panel_isBattle";      // shown while the member plays

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanel, "Layout", -1},
                                          {kPicture, "ImageView", -1},
                                          {kInfo, "Layout", -1},
                                          {kName, "Text", -1},
                                          {kFlag, "ImageView", -1},
                                          {kClass, "ImageView", -1},
                                          {kIsBattle, "Layout", -1},
                                      }};

} // namespace layouts::online_room_userinfo_Layer
