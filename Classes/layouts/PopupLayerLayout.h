// The message box's layout in the waiting look: shown while a screen waits for the connection, an answer
// or an upload, with no OK button.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::PopupLayer
{

inline constexpr const char* kFile = "PopupLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";    // the box; it pops in from scale 0
inline constexpr const char* kText = "dailog/Text"; // the message

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kText, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::PopupLayer
