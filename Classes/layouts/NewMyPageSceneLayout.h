// The online my page's layout: the way back, the three tab buttons with their labels and the tab area.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::NewMyPageScene
{

inline constexpr const char* kFile = "NewMyPageScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back";       // back to the main menu
inline constexpr const char* kButtonStats = "Button_Stats";     // the statistics tab
inline constexpr const char* kButtonGroup = "Button_group";     // the friends tab
inline constexpr const char* kButtonRanking = "Button_ranking"; // the ranking tab
inline constexpr const char* kTextStats = "Text_stats";         // the statistics tab's label
inline constexpr const char* kTextGroup = "Text_group";         // the friends tab's label
inline constexpr const char* kTextRanking = "Text_ranking";     // the ranking tab's label
inline constexpr const char* kPanelView = "Panel_View";         // holds the shown tab, named "View"

inline constexpr int kTagGroup = 0;
inline constexpr int kTagStats = 1;
inline constexpr int kTagHome = 2;
inline constexpr int kTagRanking = 83;
inline constexpr int kTagBack = 13;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", kTagBack},
                                          {kButtonStats, "Button", kTagStats},
                                          {kButtonGroup, "Button", kTagGroup},
                                          {kButtonRanking, "Button", kTagRanking},
                                          {kTextStats, "Text", -1},
                                          {kTextGroup, "Text", -1},
                                          {kTextRanking, "Text", -1},
                                          {kPanelView, "Layout", -1},
                                      },
                                      kRoot};

} // namespace layouts::NewMyPageScene
