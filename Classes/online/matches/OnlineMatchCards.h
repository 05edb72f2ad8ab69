// The two cards of a player on an online match screen, filled alike on every match screen: the player
// card (name, points, flag, picture) and the ready card shown before the start (name, flag, rating class,
// battles, picture).
#pragma once

#include "core/Player.h"
#include "engine/Node.h"

#include <string>

namespace online_match_cards
{

// The player card: "Player_name", "Player_total_score" (the points), "Image_lang" and the picture in
// "image_def". Nothing happens without a card.
void fillPlayerCard(engine::Node* card, const Player& player);
// The ready card: "Text_name", "Image_lang", "Image_class", "Text_total_battle" ("Battle total %02d")
// and the picture in "image_def".
void fillReadyCard(engine::Node* card, const Player& player);
// The user picture in the card's "image_def": a picture node "image_icon" with the default picture, made
// once and sized to the frame, then asked for the picture server's file `fileName`.
void showPicture(engine::Node* card, const std::string& fileName);

} // namespace online_match_cards
