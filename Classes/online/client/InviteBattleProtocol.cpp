// An invitation to a match.
#include "online/client/InviteBattleProtocol.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

#include <random>

InviteBattleProtocol::InviteBattleProtocol() : actionId_(wire::actionText(wire::ActionId::InviteBattle)) {}

std::string InviteBattleProtocol::toParamString()
{
    return ParamText(actionId_)
        .number("userId", userId_)
        .number("gameMode", gameMode_)
        .number("gameType", gameType_)
        .flag("masterFirst", masterFirst_)
        .flag("isRandom", random_)
        .flag("isMatch", reMatch_)
        .str();
}

void InviteBattleProtocol::setRandom(bool random)
{
    if (random)
    {
        // A generator of its own, seeded once: reseeding the process-wide one at every invitation would
        // make the draw predictable and disturb every other user of it.
        static std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(engine::Clock::now()));
        masterFirst_ = false;
        masterFirst_ = (generator() & 1u) != 0;
    }
    else
        masterFirst_ = true;
    random_ = random;
    engine::log("<%s> masterFirst %d", "InviteBattleProtocol", masterFirst_ ? 1 : 0);
}
