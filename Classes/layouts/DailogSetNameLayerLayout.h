// The first-start dialog's layout: the owner's photo, name field and buttons.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogSetNameLayer
{

inline constexpr const char* kFile = "DailogSetNameLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";                   // pops in from scale 0
inline constexpr const char* kImageDef = "dailog/image_def";       // the photo
inline constexpr const char* kEditText = "dailog/editText";        // replaced by an edit box at creation
inline constexpr const char* kButtonOk = "dailog/Button_ok";       // stores the name
inline constexpr const char* kButtonAlbum = "dailog/Button_album"; // a photo from the album
inline constexpr const char* kButtonShot = "dailog/Button_shot";   // a photo from the camera

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kImageDef, "Sprite", -1},
                                          {kEditText, "TextField", -1},
                                          {kButtonOk, "Button", 1},
                                          {kButtonAlbum, "Button", 2},
                                          {kButtonShot, "Button", 3},
                                      },
                                      kRoot};

} // namespace layouts::DailogSetNameLayer
