// The per-player option layer's layout: in, out and bull rule buttons per player row, and OK.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::SingleModeLayer
{

inline constexpr const char* kFile = "SingleModeLayer.csb";
inline constexpr const char* kRoot = "";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
// rule buttons of rows 1 to 4
inline constexpr const char* kButtonIn[] = {"Button_p1_in", "Button_p2_in", "Button_p3_in", "Button_p4_in"};
inline constexpr const char* kButtonOut[] = {"Button_p1_out", "Button_p2_out", "Button_p3_out", "Button_p4_out"};
inline constexpr const char* kButtonBull[] = {"Button_p1_bull", "Button_p2_bull", "Button_p3_bull", "Button_p4_bull"};
// player rows, numbered from 0
inline constexpr const char* kPlayer[] = {"Player0", "Player1", "Player2", "Player3"};
inline constexpr const char* kButtonOk = "Button_ok"; // stores the rules and starts the game
inline constexpr const char* kRowIcon = "icon";       // children of a player row
inline constexpr const char* kRowText = "Text";

inline const LayoutContract kContract{
    kFile,
    {
        {kButtonIn[0], "Button", -1},      {kButtonIn[1], "Button", -1},      {kButtonIn[2], "Button", -1},
        {kButtonIn[3], "Button", -1},      {kButtonOut[0], "Button", -1},     {kButtonOut[1], "Button", -1},
        {kButtonOut[2], "Button", -1},     {kButtonOut[3], "Button", -1},     {kButtonBull[0], "Button", -1},
        {kButtonBull[1], "Button", -1},    {kButtonBull[2], "Button", -1},    {kButtonBull[3], "Button", -1},
        {kPlayer[0], "Layout", -1},        {kPlayer[1], "Layout", -1},        {kPlayer[2], "Layout", -1},
        {kPlayer[3], "Layout", -1},        {"Player0/icon", "ImageView", -1}, {"Player0/Text", "Text", -1},
        {"Player1/icon", "ImageView", -1}, {"Player1/Text", "Text", -1},      {"Player2/icon", "ImageView", -1},
        {"Player2/Text", "Text", -1},      {"Player3/icon", "ImageView", -1}, {"Player3/Text", "Text", -1},
        {kButtonOk, "Button", -1},
    },
    kRoot};

} // namespace layouts::SingleModeLayer
