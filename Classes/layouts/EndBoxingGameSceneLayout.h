// The BOXING results screen's layout: the buttons, and per boxer a card (Player1 to Player4) and a result
// block (Player0_msg to Player3_msg).
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::EndBoxingGameScene
{

// Maps a zero-based boxer index to the nodes of the BOXING results screen. The same index i goes
// into kPlayer for the card and into kPlayerMsg for the results, though the node names behind them
// are numbered differently. The text and list inside a result block are then reached by their
// child names. kContract lists the whole tree with full paths.
inline constexpr const char* kFile = "EndBoxingGameScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/'.
inline constexpr const char* kPanel = "Panel";
// The three buttons are listed with the same tag, -1, so the contract gives no tag to tell them
// apart; their paths do.
inline constexpr const char* kButtonHome = "Panel/Button_home";
inline constexpr const char* kButtonAgain = "Panel/Button_again";
inline constexpr const char* kButtonFacebook = "Panel/Button_facebook"; // share a picture of the screen
// boxer i's card: slot i + 1
inline constexpr const char* kPlayer[] = {"Panel/Player1", "Panel/Player2", "Panel/Player3", "Panel/Player4"};
// boxer i's results
inline constexpr const char* kPlayerMsg[] = {"Panel/Player0_msg", "Panel/Player1_msg", "Panel/Player2_msg",
                                             "Panel/Player3_msg"};
// Relative to a result block, not to the root: for boxer 2 the full path is
// Panel/Player2_msg/Text.
inline constexpr const char* kMsgText = "Text"; // children of a result block
inline constexpr const char* kMsgListView = "ListView";

// Beware of the shifted names: boxer 0 has the card Player1 but the block Player0_msg, and boxer 3
// has Player4 and Player3_msg. Player1 and Player1_msg thus belong to different boxers. The
// children's paths are written out as literals, so renaming kMsgText or kMsgListView means
// changing the matching four entries here too.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanel, "Layout", -1},
                                          {kButtonHome, "Button", -1},
                                          {kButtonAgain, "Button", -1},
                                          {kButtonFacebook, "Button", -1},
                                          {kPlayer[0], "Layout", -1},
                                          {kPlayer[1], "Layout", -1},
                                          {kPlayer[2], "Layout", -1},
                                          {kPlayer[3], "Layout", -1},
                                          {kPlayerMsg[0], "Layout", -1},
                                          {kPlayerMsg[1], "Layout", -1},
                                          {kPlayerMsg[2], "Layout", -1},
                                          {kPlayerMsg[3], "Layout", -1},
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

} // namespace layouts::EndBoxingGameScene
