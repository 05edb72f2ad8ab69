// The widget layout pass.
#include "ui/Helper.h"

#include "ui/ListView.h"

namespace engine::ui
{

void Helper::doLayout(Node* root)
{
    if (!root)
        return;
    if (auto* list = dynamic_cast<ListView*>(root))
        list->doLayout();
    // Node's own list: for a scroll view that is its inner container, whose children follow.
    std::vector<Node*> children = root->getChildren();
    for (Node* child : children)
        doLayout(child);
}

} // namespace engine::ui
