// The RPG's results screen: which side won, each hero's look by its blood, its blood share and awards.
#pragma once

#include "games/party/PartyResultsScene.h"

class EndRPGGameScene : public PartyResultsScene
{
public:
    // A new scene with the results of the finished game that the RPG rules object still holds.
    static engine::Scene* createScene();
    static EndRPGGameScene* create();
    EndRPGGameScene() : PartyResultsScene("EndRPGGameScene") {}

    bool init() override;
    void initRankView();

protected:
    void discardRules() override;
    void releaseResources() override;
    void restartRules() override;
    engine::Scene* createGameScene() override;
};
