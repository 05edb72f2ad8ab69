// One cell of a table view: a plain node that the table places, hides and hands out again for reuse.
#pragma once

#include "engine/Node.h"

#include <sys/types.h>

namespace engine::ui
{

class TableViewCell : public Node
{
public:
    static TableViewCell* create();
    bool init() override { return true; }

    // The index of the row the cell shows now, or -1 while it waits for reuse.
    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    void reset() { idx_ = -1; }

private:
    ssize_t idx_ = -1;
};

} // namespace engine::ui
