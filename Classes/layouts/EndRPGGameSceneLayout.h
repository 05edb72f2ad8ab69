// The RPG results screen's layout.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::EndRPGGameScene
{

// Gives the results screen's node paths as constants and gathers the nodes the file must hold in
// one contract of path, widget class and tag.
inline constexpr const char* kFile = "EndRPGGameScene.csb";
// Paths start below this node and leave it out: the win text is "WinText", not "Scene/WinText".
inline constexpr const char* kRoot = "Scene";

inline constexpr const char* kWinText = "WinText"; // "Player Win" or "Monster Win"
inline constexpr const char* kPanel = "Panel";     // the buttons and the heroes' cards and lines
// Cards count from 1 but lines from 0, so the last of the four are "Player4" and "Player3_msg"; an
// index from 0 to 3 needs 1 added for the card only.
inline constexpr int kHeroSlots = 4;               // cards "Panel/Player1".."Player4", lines "Panel/Player0_msg"..

// The slots are written out, not generated from kHeroSlots: a fifth would need one card entry and
// two line entries here besides the new count.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kWinText, "Text", -1},
                                          {kPanel, "Layout", -1},
                                          {"Panel/Button_home", "Button", -1},
                                          {"Panel/Button_again", "Button", -1},
                                          {"Panel/Button_facebook", "Button", -1},
                                          {"Panel/Player1", "Layout", -1},
                                          {"Panel/Player2", "Layout", -1},
                                          {"Panel/Player3", "Layout", -1},
                                          {"Panel/Player4", "Layout", -1},
                                          {"Panel/Player0_msg/Text", "Text", -1},
                                          {"Panel/Player0_msg/ListView", "ListView", -1},
                                          {"Panel/Player1_msg/Text", "Text", -1},
                                          {"Panel/Player1_msg/ListView", "ListView", -1},
                                          {"Panel/Player2_msg/Text", "Text", -1},
                                          {"Panel/Player2_msg/ListView", "ListView", -1},
                                          {"Panel/Player3_msg/Text", "Text", -1},
                                          {"Panel/Player3_msg/ListView", "ListView", -1},
                                      },
                                      kRoot};

} // namespace layouts::EndRPGGameScene
