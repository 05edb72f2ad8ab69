// The Cricket marks board for 1 player: column i (the child with tag i) holds player i's marks.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::CricketScore1Layer
{

// Describes the one-player Cricket board as data: the layout file, its root, and a table of node
// paths with the type and tag listed for each. Nothing runs here beyond building kContract, which
// takes its file and root from the two constants. The path strings have to match the layout's node
// names letter for letter.
inline constexpr const char* kFile = "CricketScore1Layer.csb";
inline constexpr const char* kRoot = "ScoreLayer";

// A path that starts with #0 goes through the column, so #0/score_20 is player 0's mark in the 20
// row. The Text_ rows and their line sprites hang from the root, one set for the board. -1 is
// cocos2d's invalid tag, so those entries name no tag, while the column needs its real tag 0.
inline const LayoutContract kContract{kFile,
                                      {{"#0", "Node", 0},
                                       {"#0/score_20", "ImageView", -1},
                                       {"#0/score_19", "ImageView", -1},
                                       {"#0/score_18", "ImageView", -1},
                                       {"#0/score_17", "ImageView", -1},
                                       {"#0/score_16", "ImageView", -1},
                                       {"#0/score_15", "ImageView", -1},
                                       {"#0/score_bull", "ImageView", -1},
                                       {"Text_20", "Text", -1},
                                       {"Text_20/line", "Sprite", -1},
                                       {"Text_19", "Text", -1},
                                       {"Text_19/line", "Sprite", -1},
                                       {"Text_18", "Text", -1},
                                       {"Text_18/line", "Sprite", -1},
                                       {"Text_17", "Text", -1},
                                       {"Text_17/line", "Sprite", -1},
                                       {"Text_16", "Text", -1},
                                       {"Text_16/line", "Sprite", -1},
                                       {"Text_15", "Text", -1},
                                       {"Text_15/line", "Sprite", -1},
                                       {"Text_bull", "Text", -1},
                                       {"Text_bull/line", "Sprite", -1},
                                       {"spoilerp0", "Sprite", -1}},
                                      kRoot};

} // namespace layouts::CricketScore1Layer
