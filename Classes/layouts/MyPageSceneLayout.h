// The my page screen's layout: its title, the way back and the two tab buttons; the tabs' layers are added
// under the root, below these.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::MyPageScene
{

inline constexpr const char* kFile = "MyPageScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back";           // back to the main menu
inline constexpr const char* kTextTitle = "Text_title";             // the screen title
inline constexpr const char* kButtonPersonal = "Button_Personal";   // the owner's page tab
inline constexpr const char* kButtonOtherInfo = "Button_OtherInfo"; // the rankings tab

inline constexpr int kTagOtherInfo = 0;
inline constexpr int kTagPersonal = 1;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", -1},
                                          {kTextTitle, "Text", -1},
                                          {kButtonPersonal, "Button", kTagPersonal},
                                          {kButtonOtherInfo, "Button", kTagOtherInfo},
                                      },
                                      kRoot};

} // namespace layouts::MyPageScene
