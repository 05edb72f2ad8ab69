// The BOXING screen's layout: the panel of the boxer cards, the last dart's text and the round.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::BoxingGameScene
{

inline constexpr const char* kFile = "BoxingGameScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/'.
inline constexpr const char* kViewPanel = "ViewPanel";                // also holds the run-time banners
inline constexpr const char* kPanelPlayer = "ViewPanel/Panel_player"; // the cards are made in code, tag = index
inline constexpr const char* kPanelResult = "ViewPanel/Panel_result";
inline constexpr const char* kDartInfo = "ViewPanel/Panel_result/dart_info";
inline constexpr const char* kRoundCount = "ViewPanel/RoundCount";
inline constexpr const char* kRoundCountText = "ViewPanel/RoundCount/Round_Count";
// Run-time children of kViewPanel.
inline constexpr const char* kRoundAnimation = "RoundAnimation";
inline constexpr const char* kChangePlayerAnimation = "ChangePlayerAnimation";

inline const LayoutContract kContract{kFile,
                                      {
                                          {kViewPanel, "Layout", -1},
                                          {kPanelPlayer, "Layout", -1},
                                          {kPanelResult, "Layout", -1},
                                          {kDartInfo, "Text", -1},
                                          {kRoundCount, "Layout", -1},
                                          {kRoundCountText, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::BoxingGameScene
