// The guest account dialog's layout: labels where the two edit boxes go and two buttons.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogAddGuestLayer
{

inline constexpr const char* kFile = "DailogAddGuestLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog"; // the panel that pops in
inline constexpr const char* kMail = "dailog/mail";
inline constexpr const char* kMailLabel = "dailog/mail/Text_Mail"; // hidden by the dialog
inline constexpr const char* kPassword = "dailog/password";
inline constexpr const char* kPasswordLabel = "dailog/password/Text_PassWord"; // hidden by the dialog
inline constexpr const char* kButtonCancel = "dailog/Button_cancel";           // close
inline constexpr const char* kButtonAdd = "dailog/Button_add";                 // ask the server for the account

inline constexpr int kTagCancel = 131;
inline constexpr int kTagAdd = 132;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kMail, "Node", -1},
                                          {kMailLabel, "Text", -1},
                                          {kPassword, "Node", -1},
                                          {kPasswordLabel, "Text", -1},
                                          {kButtonCancel, "Button", kTagCancel},
                                          {kButtonAdd, "Button", kTagAdd},
                                      },
                                      kRoot};

} // namespace layouts::DailogAddGuestLayer
