// One row of the friends list: place in its rank frame, picture, nickname, flag and class badge.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::ListView_friends_item
{

inline constexpr const char* kFile = "ListView_friends_item.csb";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kPanel = "Panel";                     // one row, taken out of the file
inline constexpr const char* kRowPanelTop = "Panel/Panel_top";     // rank frame
inline constexpr const char* kRowTop = "Panel/Panel_top/Text_top"; // place
inline constexpr const char* kRowPicture = "Panel/image_def";      // picture frame
inline constexpr const char* kRowInfo = "Panel/Panel_info";
inline constexpr const char* kRowName = "Panel/Panel_info/Text_name";    // nickname
inline constexpr const char* kRowFlag = "Panel/Panel_info/Image_local";  // flag
inline constexpr const char* kRowClass = "Panel/Panel_info/Image_class"; // class badge

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanel, "Layout", -1},
                                          {kRowPanelTop, "Layout", -1},
                                          {kRowTop, "Text", -1},
                                          {kRowPicture, "ImageView", -1},
                                          {kRowInfo, "Layout", -1},
                                          {kRowName, "Text", -1},
                                          {kRowFlag, "ImageView", -1},
                                          {kRowClass, "ImageView", -1},
                                      }};

} // namespace layouts::ListView_friends_item
