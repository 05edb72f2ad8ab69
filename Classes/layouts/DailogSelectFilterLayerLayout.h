// The filter dialog's layout: one button per ranked statistic, each told apart by its tag.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::DailogSelectFilterLayer
{

// Names the filter dialog's panel and its fourteen buttons, and ties each button to the tag that
// identifies it. The path constants feed kContract, which pairs them with a node type and a tag.
// The tags appear only in that table, so code that acts on a pressed button's tag has to agree
// with the numbers there.
inline constexpr const char* kFile = "DailogSelectFilterLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog"; // the panel that pops in
// Listed with tag 0, which is a real value and differs from the -1 on the panel; a test for a
// missing tag must not treat 0 as one.
inline constexpr const char* kButton01 = "dailog/Button_01";
inline constexpr const char* kButtonSc = "dailog/Button_sc";
inline constexpr const char* kButtonCountup = "dailog/Button_countup";
inline constexpr const char* kButtonCriCountup = "dailog/Button_CriCountup";
inline constexpr const char* kButtonHf = "dailog/Button_hf";
inline constexpr const char* kButtonTitb = "dailog/Button_titb";
inline constexpr const char* kButtonT80 = "dailog/Button_t80";
inline constexpr const char* kButtonTiab = "dailog/Button_tiab";
inline constexpr const char* kButtonWh = "dailog/Button_wh";
inline constexpr const char* kButtonHat = "dailog/Button_hat";
inline constexpr const char* kButtonHighTon = "dailog/Button_high_ton";
// The tag sequence skips a number just before this button, so its tag can't be worked out from its
// place in the list.
inline constexpr const char* kButtonLowTon = "dailog/Button_low_ton";
inline constexpr const char* kButtonDb = "dailog/Button_db";
inline constexpr const char* kButtonSb = "dailog/Button_sb";

// The tags are not a plain index. After Button_01 with 0, they run from 426 to 435 and then from
// 437 to 439. Counting on from Button_sc, Button_high_ton is nine further at 435, but
// Button_low_ton is ten further and has 437, not 436. Look a tag up here instead of computing it
// from the button's position.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kDailog, "Layout", -1},
                                          {kButton01, "Button", 0},
                                          {kButtonSc, "Button", 426},
                                          {kButtonCountup, "Button", 427},
                                          {kButtonCriCountup, "Button", 428},
                                          {kButtonHf, "Button", 429},
                                          {kButtonTitb, "Button", 430},
                                          {kButtonT80, "Button", 431},
                                          {kButtonTiab, "Button", 432},
                                          {kButtonWh, "Button", 433},
                                          {kButtonHat, "Button", 434},
                                          {kButtonHighTon, "Button", 435},
                                          {kButtonLowTon, "Button", 437},
                                          {kButtonDb, "Button", 438},
                                          {kButtonSb, "Button", 439},
                                      },
                                      kRoot};

} // namespace layouts::DailogSelectFilterLayer
