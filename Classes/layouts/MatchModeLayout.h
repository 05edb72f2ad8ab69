// The match screen's layout: a 501 or Cricket toggle pair per game; a chosen toggle is disabled.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::MatchMode
{

inline constexpr const char* kFile = "MatchMode.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back"; // pops the screen
inline constexpr const char* kButtonG101 = "Button_G101"; // game 1: 501
inline constexpr const char* kButtonG1CR = "Button_G1CR"; // game 1: standard Cricket
inline constexpr const char* kButtonG201 = "Button_G201"; // game 2: 501
inline constexpr const char* kButtonG2CR = "Button_G2CR"; // game 2: standard Cricket
inline constexpr const char* kButtonG301 = "Button_G301"; // game 3: 501
inline constexpr const char* kButtonG3CR = "Button_G3CR"; // game 3: standard Cricket
inline constexpr const char* kButtonOk = "Button_ok";     // on to the player choice

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", -1},
                                          {kButtonG101, "Button", 1},
                                          {kButtonG1CR, "Button", 0},
                                          {kButtonG201, "Button", 60},
                                          {kButtonG2CR, "Button", 62},
                                          {kButtonG301, "Button", 61},
                                          {kButtonG3CR, "Button", 63},
                                          {kButtonOk, "Button", 113},
                                      },
                                      kRoot};

} // namespace layouts::MatchMode
