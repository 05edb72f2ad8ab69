// The party games' outcomes for their results screens.
#include "games/party/PartyOutcomes.h"

#include "audio/SoundEngine.h"
#include "core/MyResources.h"
#include "games/party/BeyondTopGameLogic.h"
#include "games/party/BloodState.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/RPGGameLogic.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using engine::Scene;
using engine::SoundEngine;

namespace party_outcome
{

// Turns a finished party game into data for its results screen, together with the callbacks that
// act on the game later. Each function reads the roles once, in player order, and stores lambdas
// for leaving and, where the game is ranked, for writing the places back. The lambdas capture
// nothing and fetch the shared rules object when they run, so they act on the game it holds at
// that time. Call these functions before the rules are discarded or restarted.
BoxingOutcome boxing(Scene* (*replay)())
{
    BoxingOutcome outcome;
    BoxingGameLogic* rules = BoxingGameLogic::getInstance();
    for (int i = 0; i < rules->getPlayerCount(); ++i)
    {
        const BoxingRole* role = rules->getPlayerRole(i);
        outcome.boxers.push_back(
            {static_cast<int>(role->getRoleType()), role->getRoleName(), role->getRoleBlood(), role->getHitCount()});
    }
    // ranks[i] belongs to player i, so the list must keep the order in which the boxers were added
    // above. An index without a role is skipped.
    outcome.writeRanks = [](const std::vector<int>& ranks)
    {
        for (size_t i = 0; i < ranks.size(); ++i)
        {
            if (BoxingRole* role = BoxingGameLogic::getInstance()->getPlayerRole(static_cast<int>(i)))
                role->rank = ranks[i];
        }
    };
    outcome.leaving.discard = []
    {
        BoxingGameLogic::removeAllData();
        SoundEngine* sound = SoundEngine::getInstance();
        for (const char* effect :
             {"audio/boxing_punch1.mp3", "audio/boxing_punch2.mp3", "audio/boxing_punch3.mp3", "audio/healthing.mp3"})
            sound->unloadEffect(effect);
        MyResources::unloadBoxingDefAnimation();
    };
    outcome.leaving.restart = [] { BoxingGameLogic::getInstance()->reStartInGame(); };
    // Only stored here, because the new screen has to be made after restart has run.
    outcome.leaving.replay = replay;
    return outcome;
}

// Hands over blood and total blood as they are, along with a ready animation key and the awards;
// no percentage is worked out here.
RPGOutcome rpg(Scene* (*replay)())
{
    RPGOutcome outcome;
    RPGGameLogic* rules = RPGGameLogic::getInstance();
    outcome.bossDead = rules->getBossRole().getRoleDeath();
    for (int i = 0; i < rules->getPlayerCount(); ++i)
    {
        const Role* hero = rules->getPlayerRole(i);
        // Stops at the first missing hero instead of skipping it, so a position in outcome.heroes
        // is always the player's index.
        if (!hero)
            break;
        const float share = rpg::bloodRatio(hero->getRoleBlood(), hero->getRoleTotalBlood());
        char look[48];
        // Must match the key built in EndRPGGameScene.cpp: the role type unchanged, then the word
        // for the blood state.
        std::snprintf(look, sizeof look, "role%d_blood_%s", static_cast<int>(hero->getRoleType()),
                      rpg::bloodWord(rpg::bloodStateOf(share)));
        outcome.heroes.push_back({hero->getRoleDeath(), look, hero->getRoleName(), hero->getRoleBlood(),
                                  hero->getRoleTotalBlood(), rules->getPlayerGlory(i)});
    }
    outcome.leaving.discard = []
    {
        RPGGameLogic::removeAllData();
        MyResources::unloadBossAnimation();
        MyResources::unloadRole1Animation();
        MyResources::unloadRole2Animation();
        MyResources::unloadRole3Animation();
        MyResources::unloadRole4Animation();
        MyResources::unloadRole5Animation();
        MyResources::unloadRole6Animation();
    };
    outcome.leaving.restart = [] { RPGGameLogic::getInstance()->reStartInGame(); };
    outcome.leaving.replay = replay;
    return outcome;
}

// Unlike the other two, this changes the game it reads: the life bonus goes into the points before
// the loop, so getPoint() already includes it there.
BeyondTopOutcome beyondTop(Scene* (*replay)())
{
    BeyondTopOutcome outcome;
    BeyondTopGameLogic* rules = BeyondTopGameLogic::getInstance();
    // However many results screens the game gets, its bonus counts once.
    rules->addLifeBonus();
    for (int i = 0; i < rules->getPlayerCount(); ++i)
    {
        const BeyondTopRole& role = rules->getPlayerRole(i);
        const int lives = role.getRoleBlood();
        // Subtracting the bonus again gives the points from play. At 3 points a life, a player
        // with 20 points and 2 lives now has 26, and the entry holds 20, 2 and 26.
        outcome.players.push_back({role.getRoleName(), role.getMaster(),
                                   role.getPoint() - BeyondTopGameLogic::kLifeBonus * lives, lives, role.getPoint()});
    }
    outcome.writeRanks = [](const std::vector<int>& ranks)
    {
        BeyondTopGameLogic* game = BeyondTopGameLogic::getInstance();
        // Roles come back by reference here, so there is no null to test for; the count is limited
        // to the players instead.
        const size_t count = std::min(ranks.size(), static_cast<size_t>(game->getPlayerCount()));
        for (size_t i = 0; i < count; ++i)
            game->getPlayerRole(static_cast<int>(i)).rank = ranks[i];
    };
    outcome.leaving.discard = [] { BeyondTopGameLogic::removeAllData(); };
    outcome.leaving.restart = [] { BeyondTopGameLogic::getInstance()->reStartInGame(); };
    outcome.leaving.replay = replay;
    return outcome;
}

} // namespace party_outcome
