// The friend-detail dialog's layout (also the stored guest's): the card, four statistics and two buttons.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogOnlineFriendInfoLayer
{

inline constexpr const char* kFile = "DailogOnlineFriendInfoLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";                            // the panel that pops in
inline constexpr const char* kPicture = "dailog/image_def";                 // picture frame
inline constexpr const char* kTextName = "dailog/Text_name";                // nickname
inline constexpr const char* kImageLocal = "dailog/Image_local";            // flag
inline constexpr const char* kImageClass = "dailog/Image_class";            // class badge
inline constexpr const char* kTextTotalBattle = "dailog/Text_total_battle"; // "Battle total %02d"
inline constexpr const char* kTextPpr = "dailog/Text_ppr";                  // PPR
inline constexpr const char* kText80mpr = "dailog/Text_80mpr";              // MPR
inline constexpr const char* kTextPpd = "dailog/Text_ppd";                  // PPD
inline constexpr const char* kText100mpr = "dailog/Text_100mpr";            // MPD
inline constexpr const char* kButtonDelete = "dailog/Button_delete";        // delete
inline constexpr const char* kButtonCancel = "dailog/Button_cancel";        // close

inline constexpr int kTagDelete = 155;
inline constexpr int kTagCancel = 156;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kPicture, "ImageView", -1},
                                          {kTextName, "Text", -1},
                                          {kImageLocal, "ImageView", -1},
                                          {kImageClass, "ImageView", -1},
                                          {kTextTotalBattle, "Text", -1},
                                          {kTextPpr, "Text", -1},
                                          {kText80mpr, "Text", -1},
                                          {kTextPpd, "Text", -1},
                                          {kText100mpr, "Text", -1},
                                          {kButtonDelete, "Button", kTagDelete},
                                          {kButtonCancel, "Button", kTagCancel},
                                      },
                                      kRoot};

} // namespace layouts::DailogOnlineFriendInfoLayer
