// The help dialog's layout: the help picture scrolls in the list view.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogGameHelpLayer
{

inline constexpr const char* kFile = "DailogGameHelpLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";             // pops in from scale 0
inline constexpr const char* kListView = "dailog/ListView";  // holds the help picture
inline constexpr const char* kButtonOk = "dailog/Button_ok"; // closes the dialog

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kListView, "ListView", -1},
                                          {kButtonOk, "Button", 0},
                                      },
                                      kRoot};

} // namespace layouts::DailogGameHelpLayer
