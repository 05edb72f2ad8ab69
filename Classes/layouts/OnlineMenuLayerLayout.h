// The online menu's wheel layout: the same nodes as the main menu's wheel, in its own file.
#pragma once

#include "layouts/LayoutContract.h"
#include "layouts/MenuLayerLayout.h"

namespace layouts::OnlineMenuLayer
{

inline constexpr const char* kFile = "OnlineMenuLayer.csb";
inline constexpr const char* kRoot = MenuLayer::kRoot;

// Both wheels run on one set of mechanics, which looks their nodes up by the same paths and tags.
inline const LayoutContract kContract{kFile, MenuLayer::kContract.nodes, kRoot};

} // namespace layouts::OnlineMenuLayer
