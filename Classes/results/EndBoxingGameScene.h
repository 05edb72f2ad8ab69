// The BOXING results screen: the boxers ranked by the blood they have left, each with its picture, name,
// blood and hit count; home, again (also the board's change button) and share.
#pragma once

#include "results/PartyResultsLayer.h"

class EndBoxingGameScene : public PartyResultsOf<BoxingOutcome>
{
public:
    // A new scene whose ranking is built from the finished game the BOXING rules object still holds (asked
    // through the screens seam, which knows the game).
    static engine::Scene* createScene();
    // A new scene whose ranking is built from what the game that ended hands over.
    static engine::Scene* createScene(BoxingOutcome outcome);
    static EndBoxingGameScene* create();

    EndBoxingGameScene();
    bool init() override;

    void initRankView();
    // Writes each boxer's rank: by blood left, highest first, equal blood sharing a place.
    void rankToHigh();
};
