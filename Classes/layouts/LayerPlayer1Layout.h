// The 01 screen's player cards for 1 player: card i is the child with tag i.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::LayerPlayer1
{

inline constexpr const char* kFile = "LayerPlayer1.csb";
inline constexpr const char* kRoot = "Layer_player";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
// the cards, found by tag (the player's index)
inline constexpr const char* kCards[] = {"#0"};
inline constexpr int kCardCount = 1;
inline constexpr const char* kPlayerName = "Player_name"; // children of a card
inline constexpr const char* kPlayerTotalScore = "Player_total_score";
inline constexpr const char* kImageBg = "Image_bg";       // carrier of the card's shine
inline constexpr const char* kImageIcon = "image_icon";   // the player's picture
inline constexpr const char* kImageFront = "image_front"; // the lowered look
inline constexpr const char* kImageFcous = "image_fcous"; // the raised look

inline const LayoutContract kContract{kFile,
                                      {
                                          {kCards[0], "Layout", 0},
                                          {"#0/Player_name", "Text", -1},
                                          {"#0/Player_total_score", "Text", -1},
                                          {"#0/Image_bg", "ImageView", -1},
                                          {"#0/image_icon", "ImageView", -1},
                                          {"#0/image_front", "Sprite", -1},
                                          {"#0/image_fcous", "Sprite", -1},
                                      },
                                      kRoot};

} // namespace layouts::LayerPlayer1
