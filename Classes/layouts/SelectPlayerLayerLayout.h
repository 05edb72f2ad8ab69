// The player slots and start buttons of the player choice, in the state for no chosen player.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::SelectPlayerLayer
{

inline constexpr const char* kFile = "SelectPlayerLayer.csb";
inline constexpr const char* kRoot = "View_SelectPlayer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
// the slots, also found as the root's children with tags 0 to 3
inline constexpr const char* kButtonSlots[] = {"Button_p1", "Button_p2", "Button_p3", "Button_p4"};
inline constexpr const char* kButtonSingle = "Button_single"; // start
inline constexpr const char* kButtonMatch = "Button_match";   // first throw, for exactly two players
inline constexpr const char* kSlotIcon = "icon";              // children of a slot
inline constexpr const char* kSlotText = "Text";
inline constexpr const char* kListView = "listView"; // the candidate list, added at run time

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonSlots[0], "Button", 0},
                                          {kButtonSlots[1], "Button", 1},
                                          {kButtonSlots[2], "Button", 2},
                                          {kButtonSlots[3], "Button", 3},
                                          {"#0", "Button", 0},
                                          {"#1", "Button", 1},
                                          {"#2", "Button", 2},
                                          {"#3", "Button", 3},
                                          {"Button_p1/icon", "ImageView", -1},
                                          {"Button_p1/Text", "Text", -1},
                                          {"Button_p2/icon", "ImageView", -1},
                                          {"Button_p2/Text", "Text", -1},
                                          {"Button_p3/icon", "ImageView", -1},
                                          {"Button_p3/Text", "Text", -1},
                                          {"Button_p4/icon", "ImageView", -1},
                                          {"Button_p4/Text", "Text", -1},
                                          {kButtonSingle, "Button", 35},
                                          {kButtonMatch, "Button", 36},
                                      },
                                      kRoot};

} // namespace layouts::SelectPlayerLayer
