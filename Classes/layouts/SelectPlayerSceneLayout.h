// The player choice's layout; the player slots and the side layers are added to its root.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::SelectPlayerScene
{

inline constexpr const char* kFile = "SelectPlayerScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back";             // slides a side layer out, or pops the screen
inline constexpr const char* kViewSelectPlayer = "View_SelectPlayer"; // run-time children of the root
inline constexpr const char* kSingleModeLayer = "SingleModeLayer";
inline constexpr const char* kMatchModeLayer = "MatchModeLayer";

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", 17},
                                      },
                                      kRoot};

} // namespace layouts::SelectPlayerScene
