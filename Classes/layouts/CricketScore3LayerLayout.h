// The Cricket marks board for 3 players: column i (the child with tag i) holds player i's marks.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::CricketScore3Layer
{

// Describes the three-player Cricket board as data: the layout file, its root, and the nodes
// listed with their types and tags. Columns are addressed by tag, so the same seven mark names can
// repeat under #0, #1 and #2. The row labels and their lines are listed once, because the players
// share them. A player index therefore picks the column, and the row name picks the mark inside
// it.
inline constexpr const char* kFile = "CricketScore3Layer.csb";
// Top of the tree the paths start from; it is not itself part of any path string.
inline constexpr const char* kRoot = "ScoreLayer";

// The 41 entries are three columns of eight (the node and its seven marks), seven labels with a
// line each, and three spoiler sprites. For example, #2/score_17 is the third player's mark in the
// 17 row. The name score_17 alone fits three nodes, so the #N step is what makes the path unique.
// The spoilers sit outside the columns and carry the player index in their name, 0 to 2, so
// another player would need nine entries: a column, seven marks and a spoiler.
inline const LayoutContract kContract{kFile,
                                      {{"#0", "Node", 0},
                                       {"#0/score_20", "ImageView", -1},
                                       {"#0/score_19", "ImageView", -1},
                                       {"#0/score_18", "ImageView", -1},
                                       {"#0/score_17", "ImageView", -1},
                                       {"#0/score_16", "ImageView", -1},
                                       {"#0/score_15", "ImageView", -1},
                                       {"#0/score_bull", "ImageView", -1},
                                       {"#1", "Node", 1},
                                       {"#1/score_20", "ImageView", -1},
                                       {"#1/score_19", "ImageView", -1},
                                       {"#1/score_18", "ImageView", -1},
                                       {"#1/score_17", "ImageView", -1},
                                       {"#1/score_16", "ImageView", -1},
                                       {"#1/score_15", "ImageView", -1},
                                       {"#1/score_bull", "ImageView", -1},
                                       {"#2", "Node", 2},
                                       {"#2/score_20", "ImageView", -1},
                                       {"#2/score_19", "ImageView", -1},
                                       {"#2/score_18", "ImageView", -1},
                                       {"#2/score_17", "ImageView", -1},
                                       {"#2/score_16", "ImageView", -1},
                                       {"#2/score_15", "ImageView", -1},
                                       {"#2/score_bull", "ImageView", -1},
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
                                       {"spoilerp0", "Sprite", -1},
                                       {"spoilerp1", "Sprite", -1},
                                       {"spoilerp2", "Sprite", -1}},
                                      kRoot};

} // namespace layouts::CricketScore3Layer
