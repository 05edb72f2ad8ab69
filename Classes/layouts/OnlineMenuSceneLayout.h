// The online menu's layout: its title, the way back to the main menu and the profile editor's button; the
// wheel is added under the root.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineMenuScene
{

inline constexpr const char* kFile = "OnlineMenuScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonLed = "Button_LED";         // no action on this screen (tag set to 1)
inline constexpr const char* kButtonBack = "Button_back";       // back to the main menu
inline constexpr const char* kButtonSetting = "Button_setting"; // the online profile editor
inline constexpr const char* kTextTitle = "Text_title";         // the screen title

inline constexpr int kTagLed = 1;
inline constexpr int kTagBack = 13;
inline constexpr int kTagSetting = 160;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonLed, "Button", -1},
                                          {kButtonBack, "Button", kTagBack},
                                          {kButtonSetting, "Button", kTagSetting},
                                          {kTextTitle, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::OnlineMenuScene
