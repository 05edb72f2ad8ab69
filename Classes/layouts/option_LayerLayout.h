// The in-game option menu's layout: a backdrop and the sliding panel.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::option_Layer
{

// Gives the nodes of the in-game menu's layout file their lookup paths, and lists the same nodes
// in a contract with their widget types and tags. The path constants are reused in the contract,
// but the seven label paths there are written out in full, so renaming a button means changing its
// constant and its label line.
inline constexpr const char* kFile = "option_Layer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kBg = "bg";         // full-screen backdrop: a touch closes the menu
inline constexpr const char* kOption = "option"; // the menu panel
// The entries are children of the panel, yet their paths start at the root; a lookup from the
// panel node itself must not repeat "option/".
inline constexpr const char* kBtnRoundSetting = "option/btn_round_setting";
inline constexpr const char* kBtnResetDartCount = "option/btn_reset_dart_count";
inline constexpr const char* kBtnRestartGame = "option/btn_restart_game";
inline constexpr const char* kBtnBackMainview = "option/btn_back_mainview";
inline constexpr const char* kBtnChangePlayer = "option/btn_change_player";
inline constexpr const char* kBtnHelp = "option/btn_help";
inline constexpr const char* kBtnConnectBle = "option/btn_connect_ble";
// Relative to an entry, unlike the paths above: kBtnHelp, a '/' and this give
// "option/btn_help/Text".
inline constexpr const char* kEntryText = "Text"; // each entry's label, a child of the entry

// Tags 1 to 7 follow the order of the entry constants. Being inline, this is one object shared by
// every source file that includes the header.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kBg, "Layout", 58},
                                          {kOption, "Layout", -1},
                                          {kBtnRoundSetting, "Button", 1},
                                          {kBtnResetDartCount, "Button", 2},
                                          {kBtnRestartGame, "Button", 3},
                                          {kBtnBackMainview, "Button", 4},
                                          {kBtnChangePlayer, "Button", 5},
                                          {kBtnHelp, "Button", 6},
                                          {kBtnConnectBle, "Button", 7},
                                          {"option/btn_round_setting/Text", "Text", -1},
                                          {"option/btn_reset_dart_count/Text", "Text", -1},
                                          {"option/btn_restart_game/Text", "Text", -1},
                                          {"option/btn_back_mainview/Text", "Text", -1},
                                          {"option/btn_change_player/Text", "Text", -1},
                                          {"option/btn_help/Text", "Text", -1},
                                          {"option/btn_connect_ble/Text", "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::option_Layer
