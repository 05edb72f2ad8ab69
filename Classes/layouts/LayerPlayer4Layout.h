// The 01 screen's player cards for 4 players: card i is the child with tag i.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::LayerPlayer4
{

// Describes a layout in which four cards share one set of child names. A card is reached from the
// root by its tag, and its parts are then reached by name from the card, so the same six names
// serve each player. The contract joins both steps into full paths, which lets every card's parts
// be listed separately.
inline constexpr const char* kFile = "LayerPlayer4.csb";
inline constexpr const char* kRoot = "Layer_player";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
// the cards, found by tag (the player's index)
inline constexpr const char* kCards[] = {"#0", "#1", "#2", "#3"};
// Must equal the length of kCards, as it is not computed from it; a larger value would let a loop
// read past the array's end.
inline constexpr int kCardCount = 4;
// This name and the five below are relative to a card, not to the root: for player 2 the full path
// is "#2/Player_name".
inline constexpr const char* kPlayerName = "Player_name"; // children of a card
inline constexpr const char* kPlayerTotalScore = "Player_total_score";
inline constexpr const char* kImageBg = "Image_bg";       // carrier of the card's shine
inline constexpr const char* kImageIcon = "image_icon";   // the player's picture
inline constexpr const char* kImageFront = "image_front"; // the lowered look
// The spelling is part of the lookup and has to match the node's name in the layout file letter
// for letter.
inline constexpr const char* kImageFcous = "image_fcous"; // the raised look

// Holds 28 entries: 4 cards plus 6 parts for each. A card's tag repeats the number in its path, so
// "#2" goes with tag 2. The part paths are literals, so renaming a part means changing its
// constant above and four entries here. The last two parts are sprites, not ImageView widgets, so
// code must not cast them to a widget class.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kCards[0], "Layout", 0},
                                          {kCards[1], "Layout", 1},
                                          {kCards[2], "Layout", 2},
                                          {kCards[3], "Layout", 3},
                                          {"#0/Player_name", "Text", -1},
                                          {"#1/Player_name", "Text", -1},
                                          {"#2/Player_name", "Text", -1},
                                          {"#3/Player_name", "Text", -1},
                                          {"#0/Player_total_score", "Text", -1},
                                          {"#1/Player_total_score", "Text", -1},
                                          {"#2/Player_total_score", "Text", -1},
                                          {"#3/Player_total_score", "Text", -1},
                                          {"#0/Image_bg", "ImageView", -1},
                                          {"#1/Image_bg", "ImageView", -1},
                                          {"#2/Image_bg", "ImageView", -1},
                                          {"#3/Image_bg", "ImageView", -1},
                                          {"#0/image_icon", "ImageView", -1},
                                          {"#1/image_icon", "ImageView", -1},
                                          {"#2/image_icon", "ImageView", -1},
                                          {"#3/image_icon", "ImageView", -1},
                                          {"#0/image_front", "Sprite", -1},
                                          {"#1/image_front", "Sprite", -1},
                                          {"#2/image_front", "Sprite", -1},
                                          {"#3/image_front", "Sprite", -1},
                                          {"#0/image_fcous", "Sprite", -1},
                                          {"#1/image_fcous", "Sprite", -1},
                                          {"#2/image_fcous", "Sprite", -1},
                                          {"#3/image_fcous", "Sprite", -1},
                                      },
                                      kRoot};

} // namespace layouts::LayerPlayer4
