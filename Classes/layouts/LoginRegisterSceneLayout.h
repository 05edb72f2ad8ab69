// The login-or-register choice's layout: its two title texts and the way back to the main menu.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::LoginRegisterScene
{

inline constexpr const char* kFile = "LoginRegisterScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back"; // back to the main menu
inline constexpr const char* kText1 = "Text_1";           // the title, from the dictionary key "online_title1"
inline constexpr const char* kText2 = "Text_2";           // the subtitle, from the dictionary key "online_title2"

inline constexpr int kTagBack = 32;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", kTagBack},
                                          {kText1, "Text", -1},
                                          {kText2, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::LoginRegisterScene
