// The results screen's layout: buttons, and per player slot the name, picture, place and result lines.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::EndGameScene
{

// Maps a player index to the nodes of the results screen. One index from 0 to 3 selects the slot
// in kPlayer, its results in kPlayerMsg and its winner mark in kWin, and the node names use that
// same number. Short child names then lead from a slot or result block to its parts. The
// background lies beside the panel, while the buttons and everything belonging to a player lie
// inside it.
inline constexpr const char* kFile = "EndGameScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kBg = "bg"; // background: "game_bg%d.jpg" of the winner
// Parent of the buttons, slots, results and winner marks, so hiding or moving it takes them all
// along but leaves bg as it is.
inline constexpr const char* kPanel = "Panel";
inline constexpr const char* kButtonHome = "Panel/Button_home";
inline constexpr const char* kButtonFacebook = "Panel/Button_facebook"; // share a picture of the screen
inline constexpr const char* kButtonAgain = "Panel/Button_again";
// One of four buttons listed with tag -1, so the path, not the tag, identifies it.
inline constexpr const char* kButtonNext = "Panel/Button_next"; // the next game of a match
// slot i: the player at index i
inline constexpr const char* kPlayer[] = {"Panel/Player0", "Panel/Player1", "Panel/Player2", "Panel/Player3"};
// slot i's results
inline constexpr const char* kPlayerMsg[] = {"Panel/Player0_msg", "Panel/Player1_msg", "Panel/Player2_msg",
                                             "Panel/Player3_msg"};
// winner marks, hidden until a slot wins
inline constexpr const char* kWin[] = {"Panel/win0", "Panel/win1", "Panel/win2", "Panel/win3"};
// Child names relative to a kPlayer entry: slot 2's name text is Panel/Player2/Text. They don't
// apply to the result blocks, which have children of their own.
inline constexpr const char* kSlotText = "Text"; // children of a slot
inline constexpr const char* kSlotIcon = "icon";
// Relative to a kPlayerMsg entry, so slot 1's list is Panel/Player1_msg/ListView.
inline constexpr const char* kMsgListView = "ListView"; // children of a slot's results
inline constexpr const char* kMsgIndex = "index";

// Each player accounts for eight entries: the slot with its text and icon, the result block with
// its list and index, and the winner mark, which makes seven, plus nothing shared; the other six
// entries are the background, the panel and the four buttons. The child paths repeat the short
// names as literals, so a renamed child has to be changed in both places. The winner marks are
// siblings of the slots, not children, so hiding or moving a slot does not affect its mark. They
// are listed as plain Node, unlike the slots, which are Layout.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kBg, "ImageView", -1},
                                          {kPanel, "Layout", -1},
                                          {kButtonHome, "Button", -1},
                                          {kButtonFacebook, "Button", -1},
                                          {kButtonAgain, "Button", -1},
                                          {kButtonNext, "Button", -1},
                                          {kPlayer[0], "Layout", -1},
                                          {kPlayer[1], "Layout", -1},
                                          {kPlayer[2], "Layout", -1},
                                          {kPlayer[3], "Layout", -1},
                                          {"Panel/Player0/Text", "Text", -1},
                                          {"Panel/Player0/icon", "ImageView", -1},
                                          {"Panel/Player1/Text", "Text", -1},
                                          {"Panel/Player1/icon", "ImageView", -1},
                                          {"Panel/Player2/Text", "Text", -1},
                                          {"Panel/Player2/icon", "ImageView", -1},
                                          {"Panel/Player3/Text", "Text", -1},
                                          {"Panel/Player3/icon", "ImageView", -1},
                                          {kPlayerMsg[0], "Layout", -1},
                                          {kPlayerMsg[1], "Layout", -1},
                                          {kPlayerMsg[2], "Layout", -1},
                                          {kPlayerMsg[3], "Layout", -1},
                                          {"Panel/Player0_msg/ListView", "ListView", -1},
                                          {"Panel/Player0_msg/index", "Layout", -1},
                                          {"Panel/Player1_msg/ListView", "ListView", -1},
                                          {"Panel/Player1_msg/index", "Layout", -1},
                                          {"Panel/Player2_msg/ListView", "ListView", -1},
                                          {"Panel/Player2_msg/index", "Layout", -1},
                                          {"Panel/Player3_msg/ListView", "ListView", -1},
                                          {"Panel/Player3_msg/index", "Layout", -1},
                                          {kWin[0], "Node", -1},
                                          {kWin[1], "Node", -1},
                                          {kWin[2], "Node", -1},
                                          {kWin[3], "Node", -1},
                                      },
                                      kRoot};

} // namespace layouts::EndGameScene
