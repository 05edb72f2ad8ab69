// The statistics tab's layout: the user's card, the own-class badge and the four statistics.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineMyPageStatsLayer
{

inline constexpr const char* kFile = "OnlineMyPageStatsLayer.csb";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kLayout = "Layout";                                  // the tab's panel
inline constexpr const char* kPanelPlayer = "Layout/Panel_player";                // the user's card
inline constexpr const char* kPlayerPicture = "Layout/Panel_player/image_def";    // the frame of the user's picture
inline constexpr const char* kPlayerName = "Layout/Panel_player/Text_name";       // nickname
inline constexpr const char* kPlayerVexloId = "Layout/Panel_player/Text_vexloId"; // public id
inline constexpr const char* kImageClass = "Layout/Image_class";                  // own-class badge (PPD and MPD)
inline constexpr const char* kTextPpd = "Layout/Text_ppd";                        // PPD
inline constexpr const char* kText100mpr = "Layout/Text_100mpr";                  // MPD
inline constexpr const char* kTextPpr = "Layout/Text_ppr";                        // PPR
inline constexpr const char* kText80mpr = "Layout/Text_80mpr";                    // MPR

inline const LayoutContract kContract{kFile,
                                      {
                                          {kLayout, "Layout", -1},
                                          {kPanelPlayer, "Layout", -1},
                                          {kPlayerPicture, "ImageView", -1},
                                          {kPlayerName, "Text", -1},
                                          {kPlayerVexloId, "Text", -1},
                                          {kImageClass, "ImageView", -1},
                                          {kTextPpd, "Text", -1},
                                          {kText100mpr, "Text", -1},
                                          {kTextPpr, "Text", -1},
                                          {kText80mpr, "Text", -1},
                                      }};

} // namespace layouts::OnlineMyPageStatsLayer
