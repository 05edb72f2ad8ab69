// The BEYOND TOP screen's layout; the player cards, lives bars, banners, overlay and effects are added at
// run time.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::BeyondTopGameScene
{

inline constexpr const char* kFile = "BeyondTopGameScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kPlayerTotalScore = "Player_total_score"; // the turn's total
inline constexpr const char* kPanel3 = "Panel_3"; // holds the round, target and dart widgets and the banners
inline constexpr const char* kTargetView = "Panel_3/TargetView"; // the turn's target
inline constexpr const char* kTargetText = "Panel_3/TargetView/Text";
inline constexpr const char* kRoundTitleText = "Panel_3/Round_Title"; // "Round %d"
inline constexpr const char* kRoundCount = "Panel_3/Round_Count";     // "%d/%d" or "%d/MAX"
inline constexpr const char* kRoundTitle = "Panel_3/Round_title";     // the five round headings, tags 0 to 4
inline constexpr const char* kRoundTitleRows[] = {"Panel_3/Round_title/#0", "Panel_3/Round_title/#1",
                                                  "Panel_3/Round_title/#2", "Panel_3/Round_title/#3",
                                                  "Panel_3/Round_title/#4"};
inline constexpr const char* kRoundScore = "Panel_3/Round_score"; // "Clear" or "Miss" per slot, tags 0 to 4
inline constexpr const char* kRoundScoreRows[] = {"Panel_3/Round_score/#0", "Panel_3/Round_score/#1",
                                                  "Panel_3/Round_score/#2", "Panel_3/Round_score/#3",
                                                  "Panel_3/Round_score/#4"};
inline constexpr const char* kPanelResult = "Panel_3/Panel_result";
inline constexpr const char* kFirstDart = "Panel_3/Panel_result/First_dart";
inline constexpr const char* kSecondDart = "Panel_3/Panel_result/second_dart";
inline constexpr const char* kThirdDart = "Panel_3/Panel_result/third_dart";
inline constexpr const char* kPanelPlayer = "Panel_player";      // holds the root of "LayerPlayer%d.csb"
inline constexpr int kRowCount = 5;                              // slots of the last five rounds
inline constexpr const char* kRoundAnimation = "RoundAnimation"; // run-time children of Panel_3
inline constexpr const char* kChangePlayerAnimation = "ChangePlayerAnimation";

inline const LayoutContract kContract{
    kFile,
    {
        {kPlayerTotalScore, "Text", -1}, {kPanel3, "Layout", -1},         {kTargetView, "Layout", -1},
        {kTargetText, "Text", -1},       {kRoundTitleText, "Text", -1},   {kRoundCount, "Text", -1},
        {kRoundTitle, "Node", -1},       {kRoundTitleRows[0], "Text", 0}, {kRoundTitleRows[1], "Text", 1},
        {kRoundTitleRows[2], "Text", 2}, {kRoundTitleRows[3], "Text", 3}, {kRoundTitleRows[4], "Text", 4},
        {kRoundScore, "Node", -1},       {kRoundScoreRows[0], "Text", 0}, {kRoundScoreRows[1], "Text", 1},
        {kRoundScoreRows[2], "Text", 2}, {kRoundScoreRows[3], "Text", 3}, {kRoundScoreRows[4], "Text", 4},
        {kPanelResult, "Layout", -1},    {kFirstDart, "Text", -1},        {kSecondDart, "Text", -1},
        {kThirdDart, "Text", -1},        {kPanelPlayer, "Node", -1},
    },
    kRoot};

} // namespace layouts::BeyondTopGameScene
