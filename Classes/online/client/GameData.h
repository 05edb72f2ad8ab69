// One action of the opponent in an online match (push 3004).
#pragma once

#include <string>

class GameData
{
public:
    explicit GameData(std::string json);

    // The sender, as the server saw it: the matches drop actions of anybody but the opponent.
    int getFromUserId() const { return fromUserId_; }
    // 1 ready, 2 a dart, 3 change of player.
    int getGameAction() const { return gameAction_; }
    int getArea() const { return area_; }
    int getValue() const { return value_; }

private:
    int fromUserId_ = 0;
    int gameAction_ = 0;
    int area_ = 0;
    int value_ = 0;
};
