// The RPG's results screen: which side won, each hero's look by its blood, its blood share and awards.
#pragma once

#include "results/PartyResultsLayer.h"

class EndRPGGameScene : public PartyResultsLayer
{
public:
    // A new scene with the results of the finished game that the RPG rules object still holds.
    static engine::Scene* createScene();
    static EndRPGGameScene* create();
    EndRPGGameScene();

    bool init() override;
    void initRankView();

protected:
    // Home discards the rules object and the boss's and heroes' animations.
    void discardGame() override;
    void restartGame() override;
    engine::Scene* createGameScene() override;
};
