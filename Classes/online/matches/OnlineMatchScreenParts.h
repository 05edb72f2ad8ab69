// What the online match screens share: a player of the list, a text by its path, the two players on their
// cards and ready cards with their pictures from the picture server, and the look of whose turn it is.
#pragma once

#include "core/Player.h"
#include "engine/Node.h"
#include "games/GameScreenParts.h"

#include <string>

namespace online_match_screen
{

// The names that the three match layouts share, so that the screens' shared parts and the relay find
// them alike: the root, the ready cards, the player cards, the game panel with the round counter, the
// darts of the turn and the two banners put into it, the thrower's big total (not on the Cricket
// screen) and the turn timer's countdown.
inline constexpr const char* kRoot = "Scene";
inline constexpr const char* kPanelReady = "Panel_ready";
inline constexpr const char* kReadyCards[] = {"Panel_ready/#0", "Panel_ready/#1"};
inline constexpr const char* kPanelPlayer = "Panel_player";
inline constexpr const char* kPlayerCards[] = {"Panel_player/#0", "Panel_player/#1"};
inline constexpr const char* kPanel3 = "Panel_3";
inline constexpr const char* kRoundCount = "Panel_3/Round_Count";
inline constexpr const char* kDartTexts[] = {"Panel_3/Panel_result/First_dart", "Panel_3/Panel_result/second_dart",
                                             "Panel_3/Panel_result/third_dart"};
inline constexpr const char* kRoundBanner = "RoundAnimation";
inline constexpr const char* kPlayerBanner = "ChangePlayerAnimation";
inline constexpr const char* kTotalScore = "Player_total_score";
inline constexpr const char* kImageTimer = "Image_timer";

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

// The player at `index` of the player list, or null; a text below a node set, as the offline screens do.
using game_screen::playerAt;
using game_screen::setText;

// Player i of the player list (up to `count`, at most two) on card i and ready card i: name, total,
// flag, class badge, battle count and picture.
void showPlayers(engine::Node* cards[2], engine::Node* readyCards[2], int count);
// The turn of the player of `card` (the highlight moves to it from `lastCard`); `own` when this device's
// user throws: the own background and the big total, else the opponent's background without it.
void showTurn(engine::Node* root, engine::Node* lastCard, engine::Node* card, bool own);

} // namespace online_match_screen
