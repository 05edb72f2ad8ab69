// The social-id dialog's layout: the network's name, the id's field, OK and cancel.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogEditSNSLayer
{

inline constexpr const char* kFile = "DailogEditSNSLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";                     // pops in from scale 0
inline constexpr const char* kTextTitle = "dailog/Text_title";       // the network's name
inline constexpr const char* kEditText = "dailog/editText";          // replaced by an edit box
inline constexpr const char* kButtonOk = "dailog/Button_ok";         // sends the id
inline constexpr const char* kButtonCancel = "dailog/Button_cancel"; // closes without a word

inline constexpr const char* kEditTextName = "editText";

inline constexpr int kTagOk = 1;
inline constexpr int kTagCancel = 3;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kTextTitle, "Text", -1},
                                          {kEditText, "TextField", -1},
                                          {kButtonOk, "Button", kTagOk},
                                          {kButtonCancel, "Button", kTagCancel},
                                      },
                                      kRoot};

} // namespace layouts::DailogEditSNSLayer
