// What the online match screens share: a player of the list, a text by its path, the two players on their
// cards and ready cards with their pictures from the picture server, and the look of whose turn it is.
#pragma once

#include "core/Player.h"
#include "engine/Node.h"

#include <string>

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

// The player at `index` of the player list, or null.
Player* playerAt(int index);
// The text at `path` below `root` says `text`; nothing without the text.
void setText(engine::Node* root, const char* path, const std::string& text);

// Player i of the player list (up to `count`, at most two) on card i and ready card i: name, total,
// flag, class badge, battle count and picture.
void showPlayers(engine::Node* cards[2], engine::Node* readyCards[2], int count);
// The turn of the player of `card` (the highlight moves to it from `lastCard`); `own` when this device's
// user throws: the own background and the big total, else the opponent's background without it.
void showTurn(engine::Node* root, engine::Node* lastCard, engine::Node* card, bool own);

} // namespace online_match_screen
