// The online guest list's layout: back, the light button and add; the card strip is added by the screen.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineAddGuestScene
{

inline constexpr const char* kFile = "OnlineAddGuestScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back"; // back to the player choice
inline constexpr const char* kButtonLed = "Button_LED";   // does nothing
inline constexpr const char* kButtonAdd = "Button_Add";   // add an online user as a guest

inline constexpr int kTagLed = 1;
inline constexpr int kTagBack = 13;
inline constexpr int kTagAdd = 62;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", kTagBack},
                                          {kButtonLed, "Button", kTagLed},
                                          {kButtonAdd, "Button", kTagAdd},
                                      },
                                      kRoot};

} // namespace layouts::OnlineAddGuestScene
