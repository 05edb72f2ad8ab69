// The Cricket rules object as the game setup and the results screen use it: the game's kind, its players'
// turn records, the match flag, starting and restarting.
#pragma once

#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"
#include "games/cricket/CricketGameType.h"
#include "games/cricket/Round_item.h"

#include <memory>
#include <vector>

// Exists once, from the first getInstance to removeAllData; while its game runs it is the board receiver.
// The players are the first playerCount entries of Context::mPlayerList.
class CricketGameLogic : public bluetooth_plugin::CCBluetoothDelegate
{
public:
    static CricketGameLogic* getInstance();
    // Discards the rules object; it stops being the board receiver. The next getInstance makes a fresh one.
    static void removeAllData();

    CricketGameLogic(const CricketGameLogic&) = delete;
    CricketGameLogic& operator=(const CricketGameLogic&) = delete;

    // A new game of that kind for the first `count` players of the player list.
    void init(CricketGameType type, int count);
    // The same game again: same players, kind and count; round limit and match flag kept.
    void reStartGame();
    void setIsMatch(bool match);
    bool IsMatch();
    // The player's turn records, oldest first; the list belongs to the rules object. An index outside the
    // game gives an empty list.
    std::vector<Round_item>& getPlayerRoundList(int index);
    CricketGameType getGameType();
    int getPlayerCount();
    // Makes this object the board receiver and asks the host to scan for the board.
    void bingCCBluetooth();

private:
    CricketGameLogic();
    ~CricketGameLogic() override;

    void setPlayerCount(int n);

    bool isMatch = false;
    int total_Round = 20;
    int playerCount = 0;
    int nowPlayer = 0;
    int nowRound = 0;
    int dart_count = 1;
    CricketGameType gameType = CRICKET_STANDARD;
    std::vector<std::vector<Round_item>> roundList;
    bool errorState = false;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> bluetooth;
    const char* tag = "CricketGameLogic";
};
