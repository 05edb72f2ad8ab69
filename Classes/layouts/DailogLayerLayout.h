// The confirmation box's layout.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogLayer
{

inline constexpr const char* kFile = "DailogLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";                     // the box; it pops in from scale 0
inline constexpr const char* kText = "dailog/Text";                  // the question
inline constexpr const char* kButtonOk = "dailog/Button_ok";         // OK: answers the caller
inline constexpr const char* kButtonCancel = "dailog/Button_cancel"; // Cancel: closes the box

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kText, "Text", -1},
                                          {kButtonOk, "Button", 0},
                                          {kButtonCancel, "Button", 1},
                                      },
                                      kRoot};

} // namespace layouts::DailogLayer
