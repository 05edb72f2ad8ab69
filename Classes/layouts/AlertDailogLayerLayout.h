// The message box's layout.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::AlertDailogLayer
{

inline constexpr const char* kFile = "AlertDailogLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";             // the box; it pops in from scale 0
inline constexpr const char* kText = "dailog/Text";          // the message
inline constexpr const char* kButtonOk = "dailog/Button_ok"; // OK

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kText, "Text", -1},
                                          {kButtonOk, "Button", 0},
                                      },
                                      kRoot};

} // namespace layouts::AlertDailogLayer
