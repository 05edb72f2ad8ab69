// The online Cricket screen's layout: the ready cards before the start, then the player cards, the marks
// board's holder, the turn records, the darts and the round counter; the turn area and the player cards
// start hidden. Banners, effects and pictures are added at run time.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineCricketGameScene
{

// Describes the scene file of the online Cricket screen as paths, types and tags. Below the root
// stand the ready cards, the player cards, the turn area under Panel_3 and a holder for the marks
// board, which has a layout file of its own. Repeated parts are addressed in two steps: a card and
// then a name from Card or Ready, or a turn record row and then one of kAreas. kContract lists the
// stored nodes, with the second step written out as literals, so a renamed part has to change in
// its constant and in each entry that spells it.
inline constexpr const char* kFile = "OnlineCricketGameScene.csb";
// The starting point of the paths and not a piece of them: "Panel_3/Round_score/#4/area2" goes
// from this node to Panel_3, to Round_score, to the child with tag 4 and to its area2.
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kBg = "bg"; // "0524_VS_BG.png" in the own turn, "0524_VS_BG_01.png" in the opponent's
inline constexpr const char* kImageTimer = "Image_timer";         // the turn timer's countdown
// Only the empty holder belongs to this file. The board's nodes are described in
// OnlineCricketScoreLayer with paths from that file's root, so "#0/score_20" does not resolve from
// this scene's root.
inline constexpr const char* kPanelScoreView = "Panel_scoreView"; // holds the marks board
inline constexpr const char* kPanelReady = "Panel_ready";         // the ready cards, tags 0 and 1
// The array index doubles as the child's tag, here and in the contract, so the order of the two
// paths must stay as it is.
inline constexpr const char* kReadyCards[] = {"Panel_ready/#0", "Panel_ready/#1"};
inline constexpr const char* kPanelPlayer = "Panel_player"; // the player cards, tags 0 and 1
// Uses the same numbering as kReadyCards, so index 1 is tag 1 in both sets of cards.
inline constexpr const char* kPlayerCards[] = {"Panel_player/#0", "Panel_player/#1"};
// Parent of the titles, the records, the darts and the counter. While it is hidden none of them is
// drawn, whatever their own visibility says.
inline constexpr const char* kPanel3 = "Panel_3";                 // turn records, darts, counter and banners
// This holder and kRoundScore are plain Nodes in the contract, not Layouts, so they cannot be cast
// to a widget type.
inline constexpr const char* kRoundTitle = "Panel_3/Round_title"; // row titles, texts with tags 0 to 7
// Zero-based like the tags: the last row is index 7, "#7". The record that goes with title i is
// kRoundScoreRows[i].
inline constexpr const char* kRoundTitleRows[] = {
    "Panel_3/Round_title/#0", "Panel_3/Round_title/#1", "Panel_3/Round_title/#2", "Panel_3/Round_title/#3",
    "Panel_3/Round_title/#4", "Panel_3/Round_title/#5", "Panel_3/Round_title/#6", "Panel_3/Round_title/#7"};
inline constexpr const char* kRoundScore = "Panel_3/Round_score"; // turn records, panels with tags 0 to 7
// These rows are Layouts, not Texts like the title rows, so a row has no string to set; what it
// shows goes into its three areas. kAreas counts from 0 while the node names count from 1: the
// second dart of row 4 is kRoundScoreRows[4], a '/' and kAreas[1], which gives
// "Panel_3/Round_score/#4/area2".
inline constexpr const char* kRoundScoreRows[] = {
    "Panel_3/Round_score/#0", "Panel_3/Round_score/#1", "Panel_3/Round_score/#2", "Panel_3/Round_score/#3",
    "Panel_3/Round_score/#4", "Panel_3/Round_score/#5", "Panel_3/Round_score/#6", "Panel_3/Round_score/#7"};
inline constexpr const char* kPanelResult = "Panel_3/Panel_result";
// Mixed case is part of the stored names: First_dart, but second_dart and third_dart. A lookup
// with another case finds nothing.
inline constexpr const char* kFirstDart = "Panel_3/Panel_result/First_dart";
inline constexpr const char* kSecondDart = "Panel_3/Panel_result/second_dart";
inline constexpr const char* kThirdDart = "Panel_3/Panel_result/third_dart";
// Capital C, unlike Round_title and Round_score, which stand beside it under the same parent.
inline constexpr const char* kRoundCount = "Panel_3/Round_Count";
// Has to match both row arrays, as nothing derives it from them. A ninth row would need a path in
// each array, this number raised to 9 and five contract entries: the title, the record row and its
// three areas.
inline constexpr int kRowCount = 8;
// The three dart areas of a turn record row.
inline constexpr const char* kAreas[] = {"area1", "area2", "area3"};

// Parts of a player card, below the card.
namespace Card
{
// Names from here on are looked up from a card, not from the root: the first card's name is
// kPlayerCards[0], a '/' and this, "Panel_player/#0/Player_name".
inline constexpr const char* kPlayerName = "Player_name";
inline constexpr const char* kPlayerTotalScore = "Player_total_score";
inline constexpr const char* kImageLang = "Image_lang";
inline constexpr const char* kImageDef = "image_def";
// Same text as the screen's own kBg. Looked up from the root it would give the full background
// instead of the card's, so the card has to be the starting point.
inline constexpr const char* kBg = "bg";
} // namespace Card

// Parts of a ready card, below the card.
namespace Ready
{
// Both ready cards carry the same five parts, so one set of names serves either card.
inline constexpr const char* kTextName = "Text_name";
inline constexpr const char* kImageLang = "Image_lang";
inline constexpr const char* kImageClass = "Image_class";
inline constexpr const char* kTextTotalBattle = "Text_total_battle";
// The frame that holds the picture: from a card, the picture's path is this name, a '/' and
// kImageIcon, "image_def/image_icon".
inline constexpr const char* kImageDef = "image_def";
} // namespace Ready

// Run-time children.
inline constexpr const char* kImageIcon = "image_icon"; // the picture inside each "image_def"
// This name and the next one are kept out of kContract because the loaded file has no such nodes.
// A lookup before the banner has been added finds none.
inline constexpr const char* kRoundAnimation = "RoundAnimation";
inline constexpr const char* kChangePlayerAnimation = "ChangePlayerAnimation";

// The tag column repeats the number in a "#N" path, and -1 marks entries that state no tag.
// Parents come before their children, which keeps a row and its areas together: eight rows with
// three areas each make 24 area entries. Those and the card parts are literals, so a changed
// kAreas, Card or Ready name leaves them as they were. Renaming area1 touches eight entries,
// renaming a card part two. The strings used here are constexpr and so are set before this object
// is built.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kBg, "ImageView", -1},
                                          {kImageTimer, "ImageView", -1},
                                          {kPanelScoreView, "Layout", -1},
                                          {kPanelReady, "Layout", -1},
                                          {kReadyCards[0], "Layout", 0},
                                          {"Panel_ready/#0/Text_name", "Text", -1},
                                          {"Panel_ready/#0/Image_lang", "ImageView", -1},
                                          {"Panel_ready/#0/Image_class", "ImageView", -1},
                                          {"Panel_ready/#0/Text_total_battle", "Text", -1},
                                          {"Panel_ready/#0/image_def", "ImageView", -1},
                                          {kReadyCards[1], "Layout", 1},
                                          {"Panel_ready/#1/Text_name", "Text", -1},
                                          {"Panel_ready/#1/Image_lang", "ImageView", -1},
                                          {"Panel_ready/#1/Image_class", "ImageView", -1},
                                          {"Panel_ready/#1/Text_total_battle", "Text", -1},
                                          {"Panel_ready/#1/image_def", "ImageView", -1},
                                          {kPanelPlayer, "Layout", -1},
                                          {kPlayerCards[0], "Layout", 0},
                                          {"Panel_player/#0/Player_name", "Text", -1},
                                          {"Panel_player/#0/Player_total_score", "Text", -1},
                                          {"Panel_player/#0/Image_lang", "ImageView", -1},
                                          {"Panel_player/#0/image_def", "ImageView", -1},
                                          {"Panel_player/#0/bg", "ImageView", -1},
                                          {kPlayerCards[1], "Layout", 1},
                                          {"Panel_player/#1/Player_name", "Text", -1},
                                          {"Panel_player/#1/Player_total_score", "Text", -1},
                                          {"Panel_player/#1/Image_lang", "ImageView", -1},
                                          {"Panel_player/#1/image_def", "ImageView", -1},
                                          {"Panel_player/#1/bg", "ImageView", -1},
                                          {kPanel3, "Layout", -1},
                                          {kRoundTitle, "Node", -1},
                                          {kRoundTitleRows[0], "Text", 0},
                                          {kRoundTitleRows[1], "Text", 1},
                                          {kRoundTitleRows[2], "Text", 2},
                                          {kRoundTitleRows[3], "Text", 3},
                                          {kRoundTitleRows[4], "Text", 4},
                                          {kRoundTitleRows[5], "Text", 5},
                                          {kRoundTitleRows[6], "Text", 6},
                                          {kRoundTitleRows[7], "Text", 7},
                                          {kRoundScore, "Node", -1},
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
                                          {kRoundScoreRows[5], "Layout", 5},
                                          {"Panel_3/Round_score/#5/area1", "Layout", -1},
                                          {"Panel_3/Round_score/#5/area2", "Layout", -1},
                                          {"Panel_3/Round_score/#5/area3", "Layout", -1},
                                          {kRoundScoreRows[6], "Layout", 6},
                                          {"Panel_3/Round_score/#6/area1", "Layout", -1},
                                          {"Panel_3/Round_score/#6/area2", "Layout", -1},
                                          {"Panel_3/Round_score/#6/area3", "Layout", -1},
                                          {kRoundScoreRows[7], "Layout", 7},
                                          {"Panel_3/Round_score/#7/area1", "Layout", -1},
                                          {"Panel_3/Round_score/#7/area2", "Layout", -1},
                                          {"Panel_3/Round_score/#7/area3", "Layout", -1},
                                          {kPanelResult, "Layout", -1},
                                          {kFirstDart, "Text", -1},
                                          {kSecondDart, "Text", -1},
                                          {kThirdDart, "Text", -1},
                                          {kRoundCount, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::OnlineCricketGameScene
