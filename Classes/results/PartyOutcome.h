// What a party results screen shows of the game that has ended, and what leaving it does: the game that
// ends hands it over when it makes its results screen, so that the results know no game's rules.
#pragma once

#include "core/Glory.h"

#include <string>
#include <vector>

namespace engine
{
class Scene;
} // namespace engine

// What home and again do to the game that has ended. A function left null does nothing.
struct PartyLeaving
{
    // Home: discards the game's rules object and releases what the game loaded.
    void (*discard)() = nullptr;
    // Again: the same players start a new game on the rules object...
    void (*restart)() = nullptr;
    // ...whose screen replaces the results; null when the game cannot be played again from its results.
    engine::Scene* (*replay)() = nullptr;
};

// A BOXING game, one boxer a player in the throwing order.
struct BoxingOutcome
{
    struct Boxer
    {
        int roleType = 0; // 0 to 5, the boxer's picture
        std::string name;
        int blood = 0; // left; 0 or below for a knocked-out boxer
        int hitCount = 0;
        int rank = 0; // written by the results' ranking
    };
    std::vector<Boxer> boxers;
    // Writes each player's place (in the order of `boxers`) into the rules object, which keeps it.
    void (*writeRanks)(const std::vector<int>& ranks) = nullptr;
    PartyLeaving leaving;
};

// An RPG game: which side won and the heroes in the throwing order.
struct RPGOutcome
{
    struct Hero
    {
        bool dead = false;
        // The cached animation a living hero's card loops, by its share of blood left.
        std::string look;
        std::string name;
        int blood = 0;
        int totalBlood = 0;
        Glory glory;
    };
    bool bossDead = false;
    std::vector<Hero> heroes;
    PartyLeaving leaving;
};

// A BEYOND TOP game whose life bonus has been given, one entry a player in the throwing order.
struct BeyondTopOutcome
{
    struct Player
    {
        std::string name;
        bool master = false; // the device owner
        int clearPoints = 0; // before the life bonus
        int lives = 0;       // left
        int points = 0;      // after the life bonus: what the ranking counts
        int rank = 0;        // written by the results' ranking
    };
    std::vector<Player> players;
    // Writes each player's place (in the order of `players`) into the rules object, which keeps it.
    void (*writeRanks)(const std::vector<int>& ranks) = nullptr;
    PartyLeaving leaving;
};
