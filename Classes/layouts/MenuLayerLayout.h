// The menu wheel's layout: five buttons at their rest positions.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::MenuLayer
{

inline constexpr const char* kFile = "MenuLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kPanel = "Panel_1";                 // the wheel panel
inline constexpr const char* kButtonHigh = "Panel_1/ButtonHigh"; // top-most
inline constexpr const char* kButtonTop = "Panel_1/ButtonTop";   // upper
inline constexpr const char* kButtonMid = "Panel_1/ButtonMid";   // centre: the only one with tag 1
inline constexpr const char* kButtonLow = "Panel_1/ButtonLow";   // lower
inline constexpr const char* kButtonEnd = "Panel_1/ButtonEnd";   // bottom-most
inline constexpr const char* kButtonHighName = "ButtonHigh";     // the buttons by name, as children of the panel
inline constexpr const char* kButtonTopName = "ButtonTop";
inline constexpr const char* kButtonMidName = "ButtonMid";
inline constexpr const char* kButtonLowName = "ButtonLow";
inline constexpr const char* kButtonEndName = "ButtonEnd";
inline constexpr int kCentreTag = 1; // the centre button's tag

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanel, "Layout", 99},
                                          {kButtonHigh, "Button", -1},
                                          {kButtonTop, "Button", -1},
                                          {kButtonMid, "Button", 1},
                                          {kButtonLow, "Button", -1},
                                          {kButtonEnd, "Button", -1},
                                      },
                                      kRoot};

} // namespace layouts::MenuLayer
