// The 01 screen's layout; the player cards, banners and checkout route are added at run time.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::ZeroOneGameScene
{

inline constexpr const char* kFile = "01GameScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kBg = "bg"; // background: "game_bg%d.jpg" of the current player
inline constexpr const char* kPlayerTotalScore = "Player_total_score"; // the current player's remaining score
inline constexpr const char* kPanel3 = "Panel_3"; // holds the round, dart and rule widgets, the banners and the route
inline constexpr const char* kGameTitle = "Panel_3/game_title";
inline constexpr const char* kTextGameName = "Panel_3/game_title/Text_game_name"; // the start score
inline constexpr const char* kRoundTitleText = "Panel_3/Round_Title";             // the round text
inline constexpr const char* kRoundCount = "Panel_3/Round_Count";                 // "%d/%d" or "%d/MAX"
inline constexpr const char* kRoundTitle = "Panel_3/Round_title"; // the turn labels, texts with tags 0 to 4
inline constexpr const char* kRoundTitleRows[] = {"Panel_3/Round_title/#0", "Panel_3/Round_title/#1",
                                                  "Panel_3/Round_title/#2", "Panel_3/Round_title/#3",
                                                  "Panel_3/Round_title/#4"};
inline constexpr const char* kRoundScore = "Panel_3/Round_score"; // the turn points, texts with tags 0 to 4
inline constexpr const char* kRoundScoreRows[] = {"Panel_3/Round_score/#0", "Panel_3/Round_score/#1",
                                                  "Panel_3/Round_score/#2", "Panel_3/Round_score/#3",
                                                  "Panel_3/Round_score/#4"};
inline constexpr const char* kPanelResult = "Panel_3/Panel_result";
inline constexpr const char* kFirstDart = "Panel_3/Panel_result/First_dart";
inline constexpr const char* kSecondDart = "Panel_3/Panel_result/second_dart";
inline constexpr const char* kThirdDart = "Panel_3/Panel_result/third_dart";
inline constexpr const char* kPanelIn = "Panel_3/Panel_in"; // shown under double in
inline constexpr const char* kInRule = "Panel_3/Panel_in/in_rule";
inline constexpr const char* kPanelOut = "Panel_3/Panel_out"; // shown under double or master out
inline constexpr const char* kOutRule = "Panel_3/Panel_out/out_rule";
inline constexpr const char* kPanelBull = "Panel_3/Panel_bull"; // shown under any bull rule but 50/50
inline constexpr const char* kBullRule = "Panel_3/Panel_bull/bull_rule";
inline constexpr const char* kPanelPlayer = "Panel_player";      // holds the root of "LayerPlayer%d.csb"
inline constexpr int kRowCount = 5;                              // rows of the last five turns
inline constexpr const char* kRoundAnimation = "RoundAnimation"; // run-time children of Panel_3
inline constexpr const char* kChangePlayerAnimation = "ChangePlayerAnimation";
inline constexpr const char* kHint = "hint";

inline const LayoutContract kContract{
    kFile,
    {
        {kBg, "ImageView", -1},          {kPlayerTotalScore, "Text", -1}, {kPanel3, "Layout", -1},
        {kGameTitle, "Layout", -1},      {kTextGameName, "Text", -1},     {kRoundTitleText, "Text", -1},
        {kRoundCount, "Text", -1},       {kRoundTitle, "Node", -1},       {kRoundTitleRows[0], "Text", 0},
        {kRoundTitleRows[1], "Text", 1}, {kRoundTitleRows[2], "Text", 2}, {kRoundTitleRows[3], "Text", 3},
        {kRoundTitleRows[4], "Text", 4}, {kRoundScore, "Node", -1},       {kRoundScoreRows[0], "Text", 0},
        {kRoundScoreRows[1], "Text", 1}, {kRoundScoreRows[2], "Text", 2}, {kRoundScoreRows[3], "Text", 3},
        {kRoundScoreRows[4], "Text", 4}, {kPanelResult, "Layout", -1},    {kFirstDart, "Text", -1},
        {kSecondDart, "Text", -1},       {kThirdDart, "Text", -1},        {kPanelIn, "Layout", -1},
        {kInRule, "Text", -1},           {kPanelOut, "Layout", -1},       {kOutRule, "Text", -1},
        {kPanelBull, "Layout", -1},      {kBullRule, "Text", -1},         {kPanelPlayer, "Node", -1},
    },
    kRoot};

} // namespace layouts::ZeroOneGameScene
