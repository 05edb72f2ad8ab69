// The first-throw layer's layout: two player cards, the toss and the start.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::MatchModeLayer
{

inline constexpr const char* kFile = "MatchModeLayer.csb";
inline constexpr const char* kRoot = "MatchModeLayer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
// the cards; a tap chooses the first thrower
inline constexpr const char* kPlayer[] = {"Player0", "Player1"};
inline constexpr const char* kButtonCork = "Button_cork";   // tosses the coin
inline constexpr const char* kButtonStart = "Button_start"; // wired by the player choice; enabled once a card is chosen
inline constexpr const char* kCardIcon = "icon";            // children of a card
inline constexpr const char* kCardText = "Text";
inline constexpr const char* kCardTextFirst = "Text_first";

inline const LayoutContract kContract{kFile,
                                      {
                                          {kPlayer[0], "ImageView", -1},
                                          {kPlayer[1], "ImageView", -1},
                                          {"Player0/icon", "ImageView", -1},
                                          {"Player0/Text", "Text", -1},
                                          {"Player0/Text_first", "Text", -1},
                                          {"Player1/icon", "ImageView", -1},
                                          {"Player1/Text", "Text", -1},
                                          {"Player1/Text_first", "Text", -1},
                                          {kButtonCork, "Button", -1},
                                          {kButtonStart, "Button", -1},
                                      },
                                      kRoot};

} // namespace layouts::MatchModeLayer
