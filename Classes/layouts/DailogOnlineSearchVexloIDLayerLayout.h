// The search-by-id dialog's layout: a place for the edit box and two buttons.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogOnlineSearchVexloIDLayer
{

inline constexpr const char* kFile = "DailogOnlineSearchVexloIDLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";                         // the panel that pops in
inline constexpr const char* kTextFieldInput = "dailog/TextField_input"; // stands in for the edit box
inline constexpr const char* kButtonSerach = "dailog/Button_serach";     // search
inline constexpr const char* kButtonCancel = "dailog/Button_cancel";     // close

inline constexpr int kTagSerach = 2;
inline constexpr int kTagCancel = 3;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kTextFieldInput, "TextField", -1},
                                          {kButtonSerach, "Button", kTagSerach},
                                          {kButtonCancel, "Button", kTagCancel},
                                      },
                                      kRoot};

} // namespace layouts::DailogOnlineSearchVexloIDLayer
