// The BOXING role choice's layout: six boxer cards in the scroll view, the start and back buttons.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::SelectBoxingPlayerScene
{

inline constexpr const char* kFile = "SelectBoxingPlayerScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kScrollView = "ScrollView";    // the cards (tags 0 to 5) and the run-time name list
inline constexpr const char* kButtonStart = "Button_start"; // disabled in the file: a start needs two boxers
inline constexpr const char* kButtonBack = "Button_back";
// Children of a card.
inline constexpr const char* kCardTextView = "TextView";
inline constexpr const char* kCardText = "TextView/Text";
// The run-time name list, a child of kScrollView; its items are named by their text.
inline constexpr const char* kListView = "listView";
inline constexpr int kCardCount = 6;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kScrollView, "ScrollView", -1},
                                          {"ScrollView/#0", "Layout", 0},
                                          {"ScrollView/#0/TextView", "Layout", -1},
                                          {"ScrollView/#0/TextView/Text", "Text", -1},
                                          {"ScrollView/#1", "Layout", 1},
                                          {"ScrollView/#1/TextView", "Layout", -1},
                                          {"ScrollView/#1/TextView/Text", "Text", -1},
                                          {"ScrollView/#2", "Layout", 2},
                                          {"ScrollView/#2/TextView", "Layout", -1},
                                          {"ScrollView/#2/TextView/Text", "Text", -1},
                                          {"ScrollView/#3", "Layout", 3},
                                          {"ScrollView/#3/TextView", "Layout", -1},
                                          {"ScrollView/#3/TextView/Text", "Text", -1},
                                          {"ScrollView/#4", "Layout", 4},
                                          {"ScrollView/#4/TextView", "Layout", -1},
                                          {"ScrollView/#4/TextView/Text", "Text", -1},
                                          {"ScrollView/#5", "Layout", 5},
                                          {"ScrollView/#5/TextView", "Layout", -1},
                                          {"ScrollView/#5/TextView/Text", "Text", -1},
                                          {kButtonStart, "Button", -1},
                                          {kButtonBack, "Button", -1},
                                      },
                                      kRoot};

} // namespace layouts::SelectBoxingPlayerScene
