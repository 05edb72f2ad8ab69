// The rankings layout: the heading row (the template of every row), the ranking, the column choice and the
// add button.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OtherInfoLayer
{

inline constexpr const char* kFile = "OtherInfoLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kPanelTitle = "Panel_title";
inline constexpr const char* kTextValue = "Panel_title/Text_value"; // the column's title; a touch opens the choice
inline constexpr const char* kListViewInfo = "ListView_info";
inline constexpr const char* kListViewSelectlist = "ListView_Selectlist"; // thirteen entries, hidden at start
inline constexpr const char* kButtonAddNew = "Button_addNew";

// Inside the heading row and every row cloned from it.
inline constexpr const char* kRowRank = "Text_rank";
inline constexpr const char* kRowName = "Text_name";
inline constexpr const char* kRowValue = "Text_value";

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPanelTitle, "Layout", -1},
                                          {"Panel_title/Text_rank", "Text", -1},
                                          {"Panel_title/Text_name", "Text", -1},
                                          {kTextValue, "Text", -1},
                                          {kListViewInfo, "ListView", -1},
                                          {kListViewSelectlist, "ListView", -1},
                                          {kButtonAddNew, "Button", -1},
                                      },
                                      kRoot};

} // namespace layouts::OtherInfoLayer
