// The RPG level dialog's layout: three level buttons (tag = level + 1) and OK.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogLevelLayer
{

inline constexpr const char* kFile = "DailogLevelLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/'.
inline constexpr const char* kDailog = "dailog"; // pops in from scale 0
inline constexpr const char* kButtonBeginner = "dailog/Button_Beginner";
inline constexpr const char* kButtonHard = "dailog/Button_Hard";
inline constexpr const char* kButtonLegend = "dailog/Button_Legend";
inline constexpr const char* kButtonOk = "dailog/Button_ok"; // closes the dialog; told apart by its name
inline constexpr const char* kButtonOkName = "Button_ok";

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kButtonBeginner, "Button", 1},
                                          {kButtonHard, "Button", 2},
                                          {kButtonLegend, "Button", 3},
                                          {kButtonOk, "Button", -1},
                                      },
                                      kRoot};

} // namespace layouts::DailogLevelLayer
