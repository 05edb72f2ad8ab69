// The online Cricket marks board: column i (the child with tag i) holds player i's marks; the target labels
// carry the strike-out "line" of a target closed by both players.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineCricketScoreLayer
{

// Describes the marks board that the online Cricket screen places in its holder, as one contract
// with paths from the board's own root. Each target has a mark picture in both columns and one
// shared label, tied together by the ending of their names: for 20 these are "#0/score_20",
// "#1/score_20" and "Text_20". Code that builds such paths depends on that ending being the same
// in all three.
inline constexpr const char* kFile = "OnlineCricketScoreLayer.csb";
inline constexpr const char* kRoot = "ScoreLayer";
// A child of the label, so its full path is the label's name, a '/' and this: "Text_bull/line".
// Hiding or moving a label takes its line along.
inline constexpr const char* kLine = "line"; // the strike-out under each target label

// Seven targets, 20 down to 15 and the bull, appear in each column and again among the labels. The
// marks are ImageViews but the lines are Sprites, which are not widgets, so a cast to ImageView
// fails on a line.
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
                                       {"spoilerp1", "Sprite", -1}},
                                      kRoot};

} // namespace layouts::OnlineCricketScoreLayer
