// The first-start dialog's layout: the owner's photo, name field and buttons.
#pragma once

#include "layouts/PlayerDialogLayout.h"

namespace layouts::DailogSetNameLayer
{

// Gives the first-start dialog its own layout file while borrowing the root, paths and button tags
// from PlayerDialog. A change to one of those shared constants reaches this dialog as well as the
// editors.
inline constexpr const char* kFile = "DailogSetNameLayer.csb";
inline constexpr const char* kRoot = PlayerDialog::kRoot;

inline constexpr const char* kDailog = PlayerDialog::kDailog;
inline constexpr const char* kImageDef = PlayerDialog::kImageDef;
inline constexpr const char* kEditText = PlayerDialog::kEditText; // replaced by an edit box at creation
inline constexpr const char* kButtonOk = PlayerDialog::kButtonOk;
inline constexpr const char* kButtonAlbum = PlayerDialog::kButtonAlbum;
inline constexpr const char* kButtonShot = PlayerDialog::kButtonShot;

// Spells out its six nodes instead of calling PlayerDialog::editorNodes(), so a node added there
// does not appear here. The edit field is listed as a TextField because the table describes the
// layout as loaded, before the edit box takes its place.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kImageDef, "Sprite", -1},
                                          {kEditText, "TextField", -1},
                                          {kButtonOk, "Button", PlayerDialog::kTagOk},
                                          {kButtonAlbum, "Button", PlayerDialog::kTagAlbum},
                                          {kButtonShot, "Button", PlayerDialog::kTagShot},
                                      },
                                      kRoot};

} // namespace layouts::DailogSetNameLayer
