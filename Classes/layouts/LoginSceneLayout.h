// The login screen's layout: the login and back buttons, the light button, and the two hidden texts that
// the screen's edit boxes stand in for.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::LoginScene
{

inline constexpr const char* kFile = "LoginScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back";              // back to the main menu
inline constexpr const char* kButtonLogin = "Button_login";            // sends the login; title from "Login"
inline constexpr const char* kButtonLed = "Button_LED";                // given tag 1 by the screen: no action
inline constexpr const char* kMail = "mail";                           // the mail address's row
inline constexpr const char* kTextMail = "mail/Text_Mail";             // hidden: the edit box takes its place
inline constexpr const char* kPassword = "password";                   // the password's row
inline constexpr const char* kTextPassword = "password/Text_PassWord"; // hidden, as above

inline constexpr int kTagBack = 13;
inline constexpr int kTagLogin = 49;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", kTagBack},
                                          {kButtonLogin, "Button", kTagLogin},
                                          {kButtonLed, "Button", -1},
                                          {kMail, "Node", -1},
                                          {kTextMail, "Text", -1},
                                          {kPassword, "Node", -1},
                                          {kTextPassword, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::LoginScene
