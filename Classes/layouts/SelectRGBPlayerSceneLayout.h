// The RPG hero choice's layout: four hero cards (tag = card, hero 7 + tag) in the scroll view, the start,
// back and level buttons. The name list is added to the scroll view at run time.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::SelectRGBPlayerScene
{

inline constexpr const char* kFile = "SelectRGBPlayerScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kScrollView = "ScrollView";    // the cards, and the name list while it is open
inline constexpr const char* kButtonStart = "Button_start"; // disabled in the file: a game needs a hero
inline constexpr const char* kButtonBack = "Button_back";
inline constexpr const char* kButtonLevel = "Button_level";
inline constexpr int kCards = 4;
// Below a card.
inline constexpr const char* kTextView = "TextView"; // shown while the card carries a player
inline constexpr const char* kText = "Text";         // inside TextView: the player's name
// Run time, below the scroll view.
inline constexpr const char* kListView = "listView";

inline const LayoutContract kContract{kFile,
                                      {
                                          {kScrollView, "ScrollView", -1},
                                          {"ScrollView/#0", "Layout", 0},
                                          {"ScrollView/#0/TextView/Text", "Text", -1},
                                          {"ScrollView/#1", "Layout", 1},
                                          {"ScrollView/#1/TextView/Text", "Text", -1},
                                          {"ScrollView/#2", "Layout", 2},
                                          {"ScrollView/#2/TextView/Text", "Text", -1},
                                          {"ScrollView/#3", "Layout", 3},
                                          {"ScrollView/#3/TextView/Text", "Text", -1},
                                          {kButtonStart, "Button", -1},
                                          {kButtonBack, "Button", -1},
                                          {kButtonLevel, "Button", -1},
                                      },
                                      kRoot};

} // namespace layouts::SelectRGBPlayerScene
