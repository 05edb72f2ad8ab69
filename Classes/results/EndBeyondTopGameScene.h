// The BEYOND TOP results screen: the players ranked by points (3 for every life left), each with
// the clear points, lives and total; home, again and share. It writes nothing.
#pragma once

#include "results/PartyResultsLayer.h"

class EndBeyondTopGameScene : public PartyResultsOf<BeyondTopOutcome>
{
public:
    // The rules object must still hold the finished game (asked through the screens seam, which knows the
    // game and gives the life bonus); the caller replaces the running scene with the new one.
    static engine::Scene* createScene();
    // The results of what the game that ended hands over, its life bonus given.
    static engine::Scene* createScene(BeyondTopOutcome outcome);
    static EndBeyondTopGameScene* create();

    EndBeyondTopGameScene();
    bool init() override;

    // Loads the layout, ranks and shows every player.
    void initRankView();
    // Writes each role's place by its points.
    void rankToHigh();
};
