// The count-up rules object as the game setup and the results screen use it: the game, its players, its
// rounds, starting and restarting.
#pragma once

#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"
#include "games/count_up/CountUpType.h"

#include <memory>

// Exists once, from the first getInstance to removeAllData; while its game runs it is the board receiver.
class CountUpGameLogic : public bluetooth_plugin::CCBluetoothDelegate
{
public:
    static CountUpGameLogic* getInstance();
    // Discards the rules object; it stops being the board receiver. The next getInstance makes a fresh one.
    static void removeAllData();

    CountUpGameLogic(const CountUpGameLogic&) = delete;
    CountUpGameLogic& operator=(const CountUpGameLogic&) = delete;

    // A new game of that kind for the players of the player list (the caller passes its size).
    void init(int count, CountUpType type);
    // The same game again: same players and kind, round limit kept.
    void reStartGame();
    int getTotalRound();
    int getNowRound();
    CountUpType getCountUpType();
    int getPlayerCount();
    int getStandarScore();
    // Makes this object the board receiver and asks the host to scan for the board.
    void bingCCBluetooth();

private:
    CountUpGameLogic();
    ~CountUpGameLogic() override;

    int mStandarScore = 0;
    int mTotalRound = 8;
    int mPlayerCount = 0;
    CountUpType mCountUpType = COUNT_UP;
    int mNowPlayerIndex = 0;
    int nowRound = 1;
    int dart_count = 1;
    bool mErrorState = false;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> mBluetooth;
    const char* mTag = "CountUpGameLogic";
};
