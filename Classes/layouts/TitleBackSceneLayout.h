// A screen of a title and a way back, for screens that show no more than that yet.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::TitleBackScene
{

inline constexpr const char* kFile = "TitleBackScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back"; // back to where the screen was opened from
inline constexpr const char* kTextTitle = "Text_title";   // the screen title

inline constexpr int kTagBack = 13;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", kTagBack},
                                          {kTextTitle, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::TitleBackScene
