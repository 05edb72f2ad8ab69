// The screens that a room goes back or on to without including them.
//
// Navigation runs in circles (the menu opens a game, the game's end goes home), but includes must not: a
// screen that leads to one above its own room asks here, and the application shell, which sits above
// every room, makes the screens (shell/Screens.cpp). Each call makes a new scene, as the screen's own
// `createScene` does.
#pragma once

#include "core/GameType.h"

#include <string>

namespace engine
{
class Scene;
} // namespace engine

namespace screens
{
// The main menu.
engine::Scene* mainMenu();
// The online menu (the lobby's first screen).
engine::Scene* onlineMenu();
// The online room of `gameMode` (the room's own mode numbers).
engine::Scene* onlineRoom(int gameMode);
// The player choice for the game or match `mode` ("01", "MATCH MODE", ...).
engine::Scene* selectPlayer(const std::string& mode);
// The room's start of the match of the room record of push 3001 (`OnlineRoomScene::startRoomMatch`): its
// match screen shown, or false when the record holds no match to play. Makes no scene of its own.
bool startRoomMatch();
// The results of the 01, Cricket or count-up game of `type` that has just ended, with what that game's
// rules object tells (the winner, the match flag, the rates): what the results screen's createScene(type)
// shows when the game hands it nothing.
engine::Scene* gameResults(GameType::GameType type);
// The match's next game of `mode` ("501", "STANDARD CRICKET"): its rules made anew for the players in their
// order, as the scene to replace the running one with; null for any other mode.
engine::Scene* matchGame(const std::string& mode);
// The results of the BOXING, RPG or BEYOND TOP game that has just ended, with what that game's rules object
// tells: what the results screen's createScene() shows when the game hands it nothing.
engine::Scene* boxingResults();
engine::Scene* rpgResults();
engine::Scene* beyondTopResults();
// The results of the online match of `gameMode` and `gameType` that has just ended, with what that match's
// rules object tells (the Cricket winner, turns and MPR round): what the online results screen's
// createScene(mode, type) shows when the match hands it nothing.
engine::Scene* onlineResults(int gameMode, int gameType);
} // namespace screens
