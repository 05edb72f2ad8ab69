// The Cricket combo display: the big mark pictures of a turn's three darts.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::cricket3comboLayer
{

inline constexpr const char* kFile = "cricket3comboLayer.csb";
inline constexpr const char* kRoot = "Panel";
inline constexpr const char* kCombos[] = {"combo1", "combo2", "combo3"};

inline const LayoutContract kContract{kFile,
                                      {
                                          {kCombos[0], "ImageView", -1},
                                          {kCombos[1], "ImageView", -1},
                                          {kCombos[2], "ImageView", -1},
                                      },
                                      kRoot};

} // namespace layouts::cricket3comboLayer
