// The BEYOND TOP rules object as the game setup uses it: starting a game for the chosen players.
#pragma once

#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"

#include <memory>
#include <string>
#include <vector>

// Exists once, from the first getInstance to removeAllData; while its game runs it is the board receiver.
class BeyondTopGameLogic : public bluetooth_plugin::CCBluetoothDelegate
{
public:
    static BeyondTopGameLogic* getInstance();
    // Destroys the rules object; it stops being the board receiver. The next getInstance makes a fresh one.
    static void removeAllData();

    BeyondTopGameLogic(const BeyondTopGameLogic&) = delete;
    BeyondTopGameLogic& operator=(const BeyondTopGameLogic&) = delete;

    // A new game for the players of the player list, in list order.
    void init();
    int getPlayerCount();
    int getNowRound();
    int getTotalRound();
    int getTargetScore();
    // The names of the players' roles, in throwing order.
    std::vector<std::string> getRoleNames();
    // Makes this object the board receiver and asks the host to scan for the board.
    void bingCCBluetooth();

private:
    BeyondTopGameLogic();
    ~BeyondTopGameLogic() override;

    static constexpr int kLives = 6;

    struct RoleStart
    {
        std::string name;
        bool master;
        int blood;
    };

    int totalRound = 10;
    int playerCount = 0;
    int nowPlayer = 0;
    int nowRound = 1;
    int dartCount = 1;
    int mTargetScore = 30;
    std::vector<RoleStart> roles;
    std::unique_ptr<bluetooth_plugin::CCBluetooth> bluetooth;
    const char* tag = "BeyondTopGameLogic";
};
