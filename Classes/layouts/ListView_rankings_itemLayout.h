// One card of the ranking strip: place in its rank frame, picture, nickname, value and flag.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::ListView_rankings_item
{

inline constexpr const char* kFile = "ListView_rankings_item.csb";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kPanel = "Panel";                      // one card, taken out of the file
inline constexpr const char* kCardPanelTop = "Panel/Panel_top";     // rank frame
inline constexpr const char* kCardTop = "Panel/Panel_top/Text_top"; // place
inline constexpr const char* kCardPicture = "Panel/image_def";      // picture frame
inline constexpr const char* kCardInfo = "Panel/Panel_info";
inline constexpr const char* kCardName = "Panel/Panel_info/Text_name";   // nickname
inline constexpr const char* kCardLevel = "Panel/Panel_info/Text_level"; // the ranked value
inline constexpr const char* kCardFlag = "Panel/Panel_info/Image_local"; // flag

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanel, "Layout", -1},
                                          {kCardPanelTop, "Layout", -1},
                                          {kCardTop, "Text", -1},
                                          {kCardPicture, "ImageView", -1},
                                          {kCardInfo, "Layout", -1},
                                          {kCardName, "Text", -1},
                                          {kCardLevel, "Text", -1},
                                          {kCardFlag, "ImageView", -1},
                                      }};

} // namespace layouts::ListView_rankings_item
