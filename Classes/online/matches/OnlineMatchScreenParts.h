// What the online match screens share: the two players on their cards and ready cards, with their
// pictures from the picture server, and the look of whose turn it is.
#pragma once

#include "engine/Node.h"

namespace online_match_screen
{

// The children of a player card and of a ready card, and the picture put into a card's frame.
inline constexpr const char* kCardName = "Player_name";
inline constexpr const char* kCardTotal = "Player_total_score";
inline constexpr const char* kCardLang = "Image_lang";
inline constexpr const char* kCardPicture = "image_def";
inline constexpr const char* kCardHighlight = "bg";
inline constexpr const char* kReadyName = "Text_name";
inline constexpr const char* kReadyLang = "Image_lang";
inline constexpr const char* kReadyClass = "Image_class";
inline constexpr const char* kReadyBattles = "Text_total_battle";
inline constexpr const char* kReadyPicture = "image_def";
inline constexpr const char* kPictureName = "image_icon";

// Player i of the player list (up to `count`, at most two) on card i and ready card i: name, total,
// flag, class badge, battle count and picture.
void showPlayers(engine::Node* cards[2], engine::Node* readyCards[2], int count);
// The turn of the player of `card` (the highlight moves to it from `lastCard`); `own` when this device's
// user throws: the own background and the big total, else the opponent's background without it.
void showTurn(engine::Node* root, engine::Node* lastCard, engine::Node* card, bool own);

} // namespace online_match_screen
