// The connection overlay's layout: the board state.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::BleStateLayer
{

inline constexpr const char* kFile = "BleStateLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonState = "Button_state"; // enabled while no board is connected

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonState, "Button", -1},
                                      },
                                      kRoot};

} // namespace layouts::BleStateLayer
