// One member card of the waiting room's strip: the panel "Panel" that each cell takes out of the file.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::online_room_userinfo_Layer
{

inline constexpr const char* kFile = "online_room_userinfo_Layer.csb";
inline constexpr const char* kPanel = "Panel"; // the card, 300 x 447

// Paths below the card panel: names joined by '/'.
inline constexpr const char* kPanelInfo = "Panel_info";
inline constexpr const char* kTextName = "Panel_info/Text_name";     // the nickname
inline constexpr const char* kImageLocal = "Panel_info/Image_local"; // the country flag
inline constexpr const char* kImageClass = "Panel_info/Image_class"; // the rating class
inline constexpr const char* kPanelIsBattle = "Panel_isBattle";      // shown while the member plays a match
inline constexpr const char* kImageDef = "image_def";                // holds the picture "image_icon"

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanel, "Layout", -1},
                                          {std::string(kPanel) + "/" + kTextName, "Text", -1},
                                          {std::string(kPanel) + "/" + kImageLocal, "ImageView", -1},
                                          {std::string(kPanel) + "/" + kImageClass, "ImageView", -1},
                                          {std::string(kPanel) + "/" + kPanelIsBattle, "Layout", -1},
                                          {std::string(kPanel) + "/" + kImageDef, "Layout", -1},
                                      }};

} // namespace layouts::online_room_userinfo_Layer
