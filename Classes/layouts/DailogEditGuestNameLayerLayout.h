// The guest editor's layout: the editor's nodes and the delete button.
#pragma once

#include "layouts/PlayerDialogLayout.h"

namespace layouts::DailogEditGuestNameLayer
{

inline constexpr const char* kFile = "DailogEditGuestNameLayer.csb";

inline const LayoutContract kContract{
    kFile,
    []
    {
        std::vector<NodeContract> nodes = PlayerDialog::editorNodes();
        nodes.push_back({PlayerDialog::kButtonDelete, "Button", PlayerDialog::kTagDelete});
        return nodes;
    }(),
    PlayerDialog::kRoot};

} // namespace layouts::DailogEditGuestNameLayer
