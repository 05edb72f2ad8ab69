/*
 * Finds the nodes of a Cricket marks board by names built from the target number, and fills the
 * turn rows with pictures. The lookups share targetName, so a number that is no target ends in
 * null there and no node is searched. The caller supplies the row names and the function that
 * picks a picture for a mark count.
 */
#include "games/cricket/CricketBoardParts.h"

#include "ui/FindNode.h"
#include "ui/Layout.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace cricket_board
{

const char* targetName(int target)
{
    static const char* const numbers[] = {"15", "16", "17", "18", "19", "20"};
    if (target >= 15 && target <= 20)
        return numbers[target - 15];
    // Both bull values share one name and so lead to the same cell and label.
    if (target == 25 || target == 50)
        return "bull";
    return nullptr;
}

ui::ImageView* cell(Node* column, int target)
{
    const char* name = targetName(target);
    if (!column || !name)
        return nullptr;
    return dynamic_cast<ui::ImageView*>(column->getChildByName(std::string("score_") + name));
}

ui::Text* header(Node* board, int target)
{
    const char* name = targetName(target);
    if (!board || !name)
        return nullptr;
    return dynamic_cast<ui::Text*>(board->getChildByName(std::string("Text_") + name));
}

void showTurnRecords(Node* root, const char* const* titleRows, const char* const* scoreRows, const char* const areas[3],
                     int rowCount, const std::vector<Round_item>& turns, RecordPicture picture)
{
    if (!root)
        return;
    const int n = static_cast<int>(turns.size());
    // With twelve turns and five rows, first is 7 and the rows show R8 to R12.
    const int first = std::max(0, n - rowCount);
    for (int k = 0; k < rowCount && first + k < n; ++k)
    {
        const Round_item& turn = turns[static_cast<size_t>(first + k)];
        if (auto* label = dynamic_cast<ui::Text*>(ui::lookupNode(root, titleRows[k])))
            label->setString("R" + std::to_string(first + k + 1));
        Node* row = ui::lookupNode(root, scoreRows[k]);
        if (!row)
            continue;
        const int marks[] = {turn.first_count, turn.second_count, turn.third_count};
        for (int d = 0; d < 3; ++d)
        {
            auto* area = dynamic_cast<ui::Layout*>(row->getChildByName(areas[d]));
            if (!area)
                continue;
            // Clearing matters once the rows scroll: the area may still hold the picture of an
            // earlier turn.
            if (const char* shown = picture(marks[d]))
                area->setBackGroundImage(shown);
            else
                area->removeBackGroundImage();
        }
    }
}

} // namespace cricket_board
