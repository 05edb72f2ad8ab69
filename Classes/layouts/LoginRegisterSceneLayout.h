// The login-or-register choice's layout: its two title texts, the ways to the login and registration
// screens, the light button and the way back to the main menu.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::LoginRegisterScene
{

inline constexpr const char* kFile = "LoginRegisterScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back";   // back to the main menu
inline constexpr const char* kButtonRegi = "Button_regi";   // the registration screen; title from "Register"
inline constexpr const char* kButtonLogin = "Button_login"; // the login screen; title from "Login"
inline constexpr const char* kButtonLed = "Button_LED";     // given tag 1 by the screen: no action
inline constexpr const char* kText1 = "Text_1";             // the title, from the dictionary key "online_title1"
inline constexpr const char* kText2 = "Text_2";             // the subtitle, from the dictionary key "online_title2"

inline constexpr int kTagBack = 32;
inline constexpr int kTagRegi = 33;
inline constexpr int kTagLogin = 34;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", kTagBack},
                                          {kButtonRegi, "Button", kTagRegi},
                                          {kButtonLogin, "Button", kTagLogin},
                                          {kButtonLed, "Button", -1},
                                          {kText1, "Text", -1},
                                          {kText2, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::LoginRegisterScene
