// The Cricket screen's layout; the marks board, the player cards, banners and dart effects are added at run
// time.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::CricketGameScene
{

// Names the widgets of the Cricket screen as path constants and lists them again, with the type
// and tag of each, in one contract. Code that fills the screen and code that checks the layout
// file can thus use the same strings. Most constants are full paths from the root, while the area
// names and the banner names are single child names to be looked up below a node already found. A
// change to a path has to be made in the constant and, for the areas, in the contract's literals
// as well.
inline constexpr const char* kFile = "CricketGameScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kBg = "bg";                          // the thrower's background "game_bg%d.jpg"
inline constexpr const char* kPanelScoreView = "Panel_scoreView"; // holds the marks board
inline constexpr const char* kPanelPlayer = "Panel_player";       // holds the root of "LayerPlayer%d.csb"
inline constexpr const char* kPanel3 = "Panel_3";                 // the round, turn and dart widgets; the banners
inline constexpr const char* kGameName = "Panel_3/game_title/Text_game_name";
inline constexpr const char* kGame = "Panel_3/game_title/Text_game";
// Differs only in the case of one letter from "Panel_3/Round_title", the parent of the five row
// texts below; the two are separate nodes.
inline constexpr const char* kRoundTitleText = "Panel_3/Round_Title"; // "Round %d"
inline constexpr const char* kRoundCount = "Panel_3/Round_Count";     // "%d/%d" or "%d/MAX"
// The array index equals the child's tag, so row 2 is "#2"; the contract repeats that tag for each
// row.
inline constexpr const char* kRoundTitleRows[] = {"Panel_3/Round_title/#0", "Panel_3/Round_title/#1",
                                                  "Panel_3/Round_title/#2", "Panel_3/Round_title/#3",
                                                  "Panel_3/Round_title/#4"};
// The turn rows, each with the panels "area1" to "area3" for the marks of darts 1 to 3.
inline constexpr const char* kRoundScoreRows[] = {"Panel_3/Round_score/#0", "Panel_3/Round_score/#1",
                                                  "Panel_3/Round_score/#2", "Panel_3/Round_score/#3",
                                                  "Panel_3/Round_score/#4"};
// Relative to a row, not to the root, and counted from 0: dart 3 of row 2 is kRoundScoreRows[2]
// with "/" and kAreas[2], "Panel_3/Round_score/#2/area3".
inline constexpr const char* kAreas[] = {"area1", "area2", "area3"};
inline constexpr const char* kFirstDart = "Panel_3/Panel_result/First_dart";
inline constexpr const char* kSecondDart = "Panel_3/Panel_result/second_dart";
inline constexpr const char* kThirdDart = "Panel_3/Panel_result/third_dart";
// Must match the length of both row arrays; a larger value would let a loop up to it read past
// their ends.
inline constexpr int kRowCount = 5;
// These two are bare child names and have no entry in the contract, since the nodes do not come
// from the layout file.
inline constexpr const char* kRoundAnimation = "RoundAnimation"; // run-time children of Panel_3
inline constexpr const char* kChangePlayerAnimation = "ChangePlayerAnimation";

// Each entry gives a path, a widget type and a tag; the tag is the N of a path ending in "#N" and
// -1 for the others here. The area paths are written out because pointers to characters cannot be
// joined at compile time, so they do not follow a change in kAreas or kRoundScoreRows. The rows
// are "Layout" panels under Round_score but "Text" under Round_title.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kBg, "ImageView", -1},
                                          {kPanelScoreView, "Layout", -1},
                                          {kPanelPlayer, "Node", -1},
                                          {kPanel3, "Layout", -1},
                                          {kGameName, "Text", -1},
                                          {kGame, "Text", -1},
                                          {kRoundTitleText, "Text", -1},
                                          {kRoundCount, "Text", -1},
                                          {kRoundTitleRows[0], "Text", 0},
                                          {kRoundTitleRows[1], "Text", 1},
                                          {kRoundTitleRows[2], "Text", 2},
                                          {kRoundTitleRows[3], "Text", 3},
                                          {kRoundTitleRows[4], "Text", 4},
                                          {kRoundScoreRows[0], "Layout", 0},
                                          {"Panel_3/Round_score/#0/area1", "Layout", -1},
                                          {"Panel_3/Round_score/#0/area2", "Layout", -1},
                                          {"Panel_3/Round_score/#0/area3", "Layout", -1},
                                          {kRoundScoreRows[1], "Layout", 1},
                                          {"Panel_3/Round_score/#1/area1", "Layout", -1},
                                          {"Panel_3/Round_score/#1/area2", "Layout", -1},
                                          {"Panel_3/Round_score/#1/area3", "Layout", -1},
                                          {kRoundScoreRows[2], "Layout", 2},
                                          {"Panel_3/Round_score/#2/area1", "Layout", -1},
                                          {"Panel_3/Round_score/#2/area2", "Layout", -1},
                                          {"Panel_3/Round_score/#2/area3", "Layout", -1},
                                          {kRoundScoreRows[3], "Layout", 3},
                                          {"Panel_3/Round_score/#3/area1", "Layout", -1},
                                          {"Panel_3/Round_score/#3/area2", "Layout", -1},
                                          {"Panel_3/Round_score/#3/area3", "Layout", -1},
                                          {kRoundScoreRows[4], "Layout", 4},
                                          {"Panel_3/Round_score/#4/area1", "Layout", -1},
                                          {"Panel_3/Round_score/#4/area2", "Layout", -1},
                                          {"Panel_3/Round_score/#4/area3", "Layout", -1},
                                          {kFirstDart, "Text", -1},
                                          {kSecondDart, "Text", -1},
                                          {kThirdDart, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::CricketGameScene
