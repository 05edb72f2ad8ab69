// The main menu's layout; the menu wheel is added to its root at run time.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::MainScene
{

inline constexpr const char* kFile = "MainScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonLed = "Button_LED"; // the light test
inline constexpr const char* kVersion = "version";      // the version text

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonLed, "Button", 1},
                                          {kVersion, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::MainScene
