// The online count-up screen's layout: the ready cards before the start, then the title, the player cards,
// the rounds, the darts, the round counter, the round's target and HALF IT's mission view; banners and
// pictures are added at run time.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineCountUpGameScene
{

// Describes the nodes that the online count-up screen relies on in its scene file: where each one
// stands, its type and, for those found by number, its tag. A node is addressed either by a full
// path from the root, such as kRoundCount, or by a card's path from kReadyCards or kPlayerCards
// followed by a part's name from Ready or Card. kContract gathers the stored nodes under the file
// and root names, partly through these constants and partly through literals. A node renamed in
// the scene file therefore has to change in both places. Nothing here changes while the program
// runs.
inline constexpr const char* kFile = "OnlineCountUpGameScene.csb";
// Handed to kContract on its own and not part of the paths: the round counter is
// "Panel_3/Round_Count", without "Scene/" in front.
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kBg = "bg"; // "0524_VS_BG.png" in the own turn, "0524_VS_BG_01.png" in the opponent's
// Has the same text as Card::kPlayerTotalScore, so the parent of the lookup decides which node is
// meant: from the root this one, from a player card that card's own total.
inline constexpr const char* kPlayerTotalScore = "Player_total_score"; // the thrower's total, own turn only
inline constexpr const char* kImageTimer = "Image_timer";              // the turn timer's countdown
inline constexpr const char* kPanelReady = "Panel_ready";              // the ready cards, tags 0 and 1
// Index and tag agree: kReadyCards[1] is the child with tag 1, and the contract states 1 for it as
// well. Reordering the array would swap the cards without a compile error.
inline constexpr const char* kReadyCards[] = {"Panel_ready/#0", "Panel_ready/#1"};
inline constexpr const char* kPanelPlayer = "Panel_player"; // the player cards, tags 0 and 1
// The cards are found by tag alone, so a changed tag breaks this path and those of the five parts
// below the card.
inline constexpr const char* kPlayerCards[] = {"Panel_player/#0", "Panel_player/#1"};
inline constexpr const char* kPanel3 = "Panel_3";                 // rounds, darts, counter, target and banners
// A plain Node in the contract, unlike the Text rows in it, so a cast to a widget type such as
// Layout would fail.
inline constexpr const char* kRoundTitle = "Panel_3/Round_title"; // row titles, texts with tags 0 to 7
// Rows count from 0: the third row is index 2, tag 2, and its total is kRoundScoreRows[2].
inline constexpr const char* kRoundTitleRows[] = {
    "Panel_3/Round_title/#0", "Panel_3/Round_title/#1", "Panel_3/Round_title/#2", "Panel_3/Round_title/#3",
    "Panel_3/Round_title/#4", "Panel_3/Round_title/#5", "Panel_3/Round_title/#6", "Panel_3/Round_title/#7"};
inline constexpr const char* kRoundScore = "Panel_3/Round_score"; // row totals, texts with tags 0 to 7
inline constexpr const char* kRoundScoreRows[] = {
    "Panel_3/Round_score/#0", "Panel_3/Round_score/#1", "Panel_3/Round_score/#2", "Panel_3/Round_score/#3",
    "Panel_3/Round_score/#4", "Panel_3/Round_score/#5", "Panel_3/Round_score/#6", "Panel_3/Round_score/#7"};
inline constexpr const char* kPanelResult = "Panel_3/Panel_result";
// The capital F here and the small first letters of the next two belong to the node names. Names
// are compared with case, so evening them out would make the lookup miss.
inline constexpr const char* kFirstDart = "Panel_3/Panel_result/First_dart";
inline constexpr const char* kSecondDart = "Panel_3/Panel_result/second_dart";
inline constexpr const char* kThirdDart = "Panel_3/Panel_result/third_dart";
inline constexpr const char* kRoundCount = "Panel_3/Round_Count";
inline constexpr const char* kTargetView = "Panel_3/TargetView"; // the round's target, shrinks with the round banner
// A child of the target panel, so it scales, moves and hides with the panel.
inline constexpr const char* kTargetText = "Panel_3/TargetView/Text";
inline constexpr const char* kTextTitle = "Text_title";       // the variant's title
inline constexpr const char* kPanelMission = "Panel_mission"; // HALF IT's success or failure view
inline constexpr const char* kImageMission = "Panel_mission/Image_mission";
// Written by hand, not taken from the arrays, and must equal the length of both row arrays. With
// 9, a loop would read past the eight paths; with 7, it would skip the row with tag 7. One more
// row needs a path in each array, two contract entries and a new number here.
inline constexpr int kRowCount = 8;

// Parts of a player card, below the card.
namespace Card
{
// Relative to a card: kPlayerCards[1], a '/' and this name give "Panel_player/#1/Player_name".
inline constexpr const char* kPlayerName = "Player_name";
inline constexpr const char* kPlayerTotalScore = "Player_total_score";
inline constexpr const char* kImageLang = "Image_lang";
inline constexpr const char* kImageDef = "image_def";
inline constexpr const char* kBg = "bg";
} // namespace Card

// Parts of a ready card, below the card.
namespace Ready
{
inline constexpr const char* kTextName = "Text_name";
inline constexpr const char* kImageLang = "Image_lang";
inline constexpr const char* kImageClass = "Image_class";
inline constexpr const char* kTextTotalBattle = "Text_total_battle";
// Starts with a small i, unlike the Image_ names beside it.
inline constexpr const char* kImageDef = "image_def";
} // namespace Ready

// Run-time children.
inline constexpr const char* kImageIcon = "image_icon"; // the picture inside each "image_def"
// Like kImageIcon, these two names have no entry in kContract: the nodes do not exist until they
// are added, so the freshly loaded file cannot contain them.
inline constexpr const char* kRoundAnimation = "RoundAnimation";
inline constexpr const char* kChangePlayerAnimation = "ChangePlayerAnimation";

// Each entry gives path, type and tag, with -1 where no tag is stated. The card parts are literals
// because named pointers cannot be joined the way adjacent string literals can. A rename in Card
// or Ready therefore does not reach them: a new Ready::kTextName means changing two entries, one
// for each card. Being inline, this is one object for the whole program, however many sources
// include the header.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kBg, "ImageView", -1},
                                          {kPlayerTotalScore, "Text", -1},
                                          {kImageTimer, "ImageView", -1},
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
                                          {kRoundScoreRows[0], "Text", 0},
                                          {kRoundScoreRows[1], "Text", 1},
                                          {kRoundScoreRows[2], "Text", 2},
                                          {kRoundScoreRows[3], "Text", 3},
                                          {kRoundScoreRows[4], "Text", 4},
                                          {kRoundScoreRows[5], "Text", 5},
                                          {kRoundScoreRows[6], "Text", 6},
                                          {kRoundScoreRows[7], "Text", 7},
                                          {kPanelResult, "Layout", -1},
                                          {kFirstDart, "Text", -1},
                                          {kSecondDart, "Text", -1},
                                          {kThirdDart, "Text", -1},
                                          {kRoundCount, "Text", -1},
                                          {kTargetView, "Layout", -1},
                                          {kTargetText, "Text", -1},
                                          {kTextTitle, "Text", -1},
                                          {kPanelMission, "Layout", -1},
                                          {kImageMission, "ImageView", -1},
                                      },
                                      kRoot};

} // namespace layouts::OnlineCountUpGameScene
