// The RPG's results screen: which side won, each hero's look by its blood, its blood share and awards.
#pragma once

#include "results/PartyResultsLayer.h"

class EndRPGGameScene : public PartyResultsOf<RPGOutcome>
{
public:
    // A new scene with the results of the finished game that the RPG rules object still holds (asked
    // through the screens seam, which knows the game).
    static engine::Scene* createScene();
    // A new scene with the results that the game that ended hands over.
    static engine::Scene* createScene(RPGOutcome outcome);
    static EndRPGGameScene* create();
    EndRPGGameScene();

    bool init() override;
    void initRankView();
};
