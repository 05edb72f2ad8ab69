// The BEYOND TOP results screen: 3 points for every life left, the players ranked by points, each with
// the clear points, lives and total; home, again and share. It writes nothing.
#pragma once

#include "results/PartyResultsLayer.h"

class EndBeyondTopGameScene : public PartyResultsLayer
{
public:
    // The rules object must still hold the finished game; the caller replaces the running scene with the
    // new one.
    static engine::Scene* createScene();
    static EndBeyondTopGameScene* create();

    EndBeyondTopGameScene();
    bool init() override;

    // Loads the layout, gives the life bonus, ranks and shows every player.
    void initRankView();
    // Writes each role's place by its points.
    void rankToHigh();

protected:
    void discardGame() override;
    void restartGame() override;
    engine::Scene* createGameScene() override;
};
