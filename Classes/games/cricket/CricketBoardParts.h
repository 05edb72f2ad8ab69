// What the Cricket screens share, offline and online: how a marks board names a target's cell and label,
// and the turn rows that show each dart of a turn as a marks picture.
#pragma once

#include "engine/Node.h"
#include "games/cricket/Round_item.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

#include <vector>

namespace cricket_board
{

// The name part of a target ("20" .. "15", "bull" for 25 or 50), or null for a number that is no target.
const char* targetName(int target);
// The target's picture "score_<target>" in one player's column, or null.
engine::ui::ImageView* cell(engine::Node* column, int target);
// The target's label "Text_<target>" of the board, or null.
engine::ui::Text* header(engine::Node* board, int target);

// The picture of a turn record's dart value, or null to clear the area's picture.
using RecordPicture = const char* (*)(int marks);
// The turn rows of a Cricket screen: the last `rowCount` of `turns`, oldest first, from row 0 on ("R%d"
// with the turn's number in the title row, each dart's marks as the picture of the areas "area1" to
// "area3" of the score row); rows past the shown turns keep what they showed. Missing rows are skipped.
void showTurnRecords(engine::Node* root, const char* const* titleRows, const char* const* scoreRows,
                     const char* const areas[3], int rowCount, const std::vector<Round_item>& turns,
                     RecordPicture picture);

} // namespace cricket_board
