// The owner editor's and the guest creator's layout.
#pragma once

#include "layouts/PlayerDialogLayout.h"

namespace layouts::DailogEditPlayerNameLayer
{

inline constexpr const char* kFile = "DailogEditPlayerNameLayer.csb";

inline const LayoutContract kContract{kFile, PlayerDialog::editorNodes(), PlayerDialog::kRoot};

} // namespace layouts::DailogEditPlayerNameLayer
