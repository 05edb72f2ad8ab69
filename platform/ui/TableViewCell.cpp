// Table view cells.
#include "ui/TableViewCell.h"

namespace engine::ui
{

TableViewCell* TableViewCell::create()
{
    return createRef<TableViewCell>();
}

} // namespace engine::ui
