// The online menu's layout: its title and the way back to the main menu.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineMenuScene
{

inline constexpr const char* kFile = "OnlineMenuScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back"; // back to the main menu
inline constexpr const char* kTextTitle = "Text_title";   // the screen title

inline constexpr int kTagBack = 13;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", kTagBack},
                                          {kTextTitle, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::OnlineMenuScene
