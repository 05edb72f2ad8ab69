// The game-type menu's layout; the menu wheel is added to its root at run time.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::SelectGameScene
{

inline constexpr const char* kFile = "SelectGameScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back";       // back to the main list or the main menu
inline constexpr const char* kPanel = "Panel";                  // holds the title
inline constexpr const char* kTextSelect = "Panel/Text_select"; // the screen title

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", -1},
                                          {kPanel, "Layout", -1},
                                          {kTextSelect, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::SelectGameScene
