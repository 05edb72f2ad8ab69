// The registration screen's layout: two pages side by side, the second one visible width to the right of
// the first, so that sliding both by that width shows the other.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::RegisterScene
{

inline constexpr const char* kFile = "RegisterScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back"; // page two: back to page one; page one: main menu
inline constexpr const char* kButtonLed = "Button_LED";   // no effect on this screen
inline constexpr const char* kFirst = "First";            // page one: mail address and password twice
inline constexpr const char* kButtonNext = "First/Button_Next";
inline constexpr const char* kTextMail = "First/mail"; // hidden: the edit boxes take their place
inline constexpr const char* kTextPassword = "First/password";
inline constexpr const char* kTextRePassword = "First/re_password";
inline constexpr const char* kTwo = "two"; // page two: display name, public id and picture
inline constexpr const char* kButtonFinish = "two/Button_finish";
inline constexpr const char* kButtonIcon = "two/Button_icon";   // a photo from the camera
inline constexpr const char* kButtonPhoto = "two/Button_photo"; // a picture from the album
inline constexpr const char* kTextNickname = "two/nickname";    // hidden
inline constexpr const char* kTextVexleId = "two/vexleID";      // hidden
inline constexpr const char* kImageDef = "two/image_def";       // the frame of the user's picture

inline constexpr int kTagBack = 13;
inline constexpr int kTagFinish = 171;
inline constexpr int kTagNext = 172;
inline constexpr int kTagAlbum = 221;
inline constexpr int kTagCamera = 704;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", kTagBack},
                                          {kButtonLed, "Button", -1},
                                          {kFirst, "Layout", -1},
                                          {kButtonNext, "Button", kTagNext},
                                          {kTextMail, "Text", -1},
                                          {kTextPassword, "Text", -1},
                                          {kTextRePassword, "Text", -1},
                                          {kTwo, "Layout", -1},
                                          {kButtonFinish, "Button", kTagFinish},
                                          {kButtonIcon, "Button", kTagCamera},
                                          {kButtonPhoto, "Button", kTagAlbum},
                                          {kTextNickname, "Text", -1},
                                          {kTextVexleId, "Text", -1},
                                          {kImageDef, "Layout", -1},
                                      },
                                      kRoot};

} // namespace layouts::RegisterScene
