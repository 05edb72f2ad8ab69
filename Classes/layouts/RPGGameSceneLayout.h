// The RPG screen's layout; the boss, hero sprites, effects and banners are added at run time.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::RPGGameScene
{

inline constexpr const char* kFile = "RPGGameScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root.
inline constexpr const char* kPanelPlayer = "Panel_player"; // the hero sprites, by tag = hero index
inline constexpr const char* kViewPanel = "VewPanel";       // the boss, the heroes' attack effect, banners
inline constexpr const char* kHealText = "VewPanel/addBlood/Text";
inline constexpr const char* kFirstDart = "VewPanel/Panel_result/First_dart";
inline constexpr const char* kSecondDart = "VewPanel/Panel_result/second_dart";
inline constexpr const char* kThirdDart = "VewPanel/Panel_result/third_dart";
inline constexpr const char* kRoundTitle = "VewPanel/RoundCount/Round_Title"; // "Round %d"
inline constexpr const char* kRoundCount = "VewPanel/RoundCount/Round_Count"; // "%d/%d"
// Run-time children of VewPanel.
inline constexpr const char* kRoundAnimation = "RoundAnimation";
inline constexpr const char* kChangePlayerAnimation = "ChangePlayerAnimation";

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanelPlayer, "Node", -1},
                                          {kViewPanel, "Layout", -1},
                                          {"VewPanel/addBlood", "Layout", -1},
                                          {kHealText, "Text", -1},
                                          {"VewPanel/Panel_result", "Layout", -1},
                                          {kFirstDart, "Text", -1},
                                          {kSecondDart, "Text", -1},
                                          {kThirdDart, "Text", -1},
                                          {"VewPanel/RoundCount", "Node", -1},
                                          {kRoundTitle, "Text", -1},
                                          {kRoundCount, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::RPGGameScene
