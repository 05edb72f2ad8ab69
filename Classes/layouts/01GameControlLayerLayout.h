// The game control bar's layout, shared by the control bars of every game.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::ZeroOneGameControlLayer
{

inline constexpr const char* kFile = "01GameControlLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kBtnChange = "btn_change";         // change player; hidden until the turn is complete
inline constexpr const char* kBtnOption = "btn_option";         // opens the option menu
inline constexpr const char* kButtonState = "Button_state";     // enabled while no board is connected
inline constexpr const char* kBtnEnter = "btn_enter";           // test control: hands Text_edit to the test entry
inline constexpr const char* kTextEdit = "Text_edit";           // test dart text "kind%number"
inline constexpr const char* kBtnTestChange = "btn_testChange"; // test control: changes the player

inline const LayoutContract kContract{kFile,
                                      {
                                          {kBtnChange, "Button", 36},
                                          {kBtnOption, "Button", 45},
                                          {kButtonState, "Button", -1},
                                          {kBtnEnter, "Button", 7},
                                          {kTextEdit, "TextField", -1},
                                          {kBtnTestChange, "Button", 8},
                                      },
                                      kRoot};

} // namespace layouts::ZeroOneGameControlLayer
