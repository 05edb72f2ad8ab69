// The round-count dialog's layout: five round buttons (tag = RoundType) and OK.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogRoundSettingLayer
{

inline constexpr const char* kFile = "DailogRoundSettingLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog"; // pops in from scale 0
inline constexpr const char* kButton8Round = "dailog/Button_8round";
inline constexpr const char* kButton12Round = "dailog/Button_12round";
inline constexpr const char* kButton15Round = "dailog/Button_15round";
inline constexpr const char* kButton20Round = "dailog/Button_20round";
inline constexpr const char* kButtonInfinite = "dailog/Button_infinite";
inline constexpr const char* kButtonOk = "dailog/Button_ok"; // closes the dialog; told apart by its name
inline constexpr const char* kButtonOkName = "Button_ok";

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kButton8Round, "Button", 0},
                                          {kButton12Round, "Button", 1},
                                          {kButton15Round, "Button", 2},
                                          {kButton20Round, "Button", 3},
                                          {kButtonInfinite, "Button", 4},
                                          {kButtonOk, "Button", -1},
                                      },
                                      kRoot};

} // namespace layouts::DailogRoundSettingLayer
