// A 3-dart checkout route: the dart texts are the root's children with tags 0 to 2.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::LayerHint3
{

inline constexpr const char* kFile = "LayerHint3.csb";
inline constexpr const char* kRoot = "";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
// dart k of the route, hidden until shown
inline constexpr const char* kDarts[] = {"#0", "#1", "#2"};
inline constexpr int kDartCount = 3; // darts of this route

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDarts[0], "Text", 0},
                                          {kDarts[1], "Text", 1},
                                          {kDarts[2], "Text", 2},
                                      },
                                      kRoot};

} // namespace layouts::LayerHint3
