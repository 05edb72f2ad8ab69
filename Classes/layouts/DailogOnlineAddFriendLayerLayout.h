// The add-friend dialog's layout (also the guest-store dialog's): the profile card and two buttons.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogOnlineAddFriendLayer
{

inline constexpr const char* kFile = "DailogOnlineAddFriendLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";                            // the panel that pops in
inline constexpr const char* kPicture = "dailog/image_def";                 // picture frame
inline constexpr const char* kTextName = "dailog/Text_name";                // nickname
inline constexpr const char* kImageLocal = "dailog/Image_local";            // flag
inline constexpr const char* kImageClass = "dailog/Image_class";            // class badge
inline constexpr const char* kTextTotalBattle = "dailog/Text_total_battle"; // "Battle total %02d"
inline constexpr const char* kButtonCancel = "dailog/Button_cancel";        // close
inline constexpr const char* kButtonAdd = "dailog/Button_add";              // add the user (store, in the guest form)

inline constexpr int kTagCancel = 131;
inline constexpr int kTagAdd = 132;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kPicture, "ImageView", -1},
                                          {kTextName, "Text", -1},
                                          {kImageLocal, "ImageView", -1},
                                          {kImageClass, "ImageView", -1},
                                          {kTextTotalBattle, "Text", -1},
                                          {kButtonCancel, "Button", kTagCancel},
                                          {kButtonAdd, "Button", kTagAdd},
                                      },
                                      kRoot};

} // namespace layouts::DailogOnlineAddFriendLayer
