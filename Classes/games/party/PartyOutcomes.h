// What each party game hands its results screen when it ends: what the screen shows, read from the rules
// object that still holds the finished game, and what leaving the results does to the game. `replay` makes
// the game's screen for again (the game's createScene, after the rules have restarted).
#pragma once

#include "results/PartyOutcome.h"

namespace party_outcome
{

// The boxers; their ranks are written back into the roles.
BoxingOutcome boxing(engine::Scene* (*replay)());
// Which side won and the heroes.
RPGOutcome rpg(engine::Scene* (*replay)());
// The players after the game's life bonus (given here, once per game); their ranks are written back into
// the roles.
BeyondTopOutcome beyondTop(engine::Scene* (*replay)());

} // namespace party_outcome
