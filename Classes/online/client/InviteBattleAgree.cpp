// The answer to an invitation.
#include "online/client/InviteBattleAgree.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

// Builds the text of an invitation answer: toParamString starts from the action text fixed at
// construction and appends the stored fields under their wire names, reMatch_ as isMatch.
InviteBattleAgree::InviteBattleAgree() : actionId_(wire::actionText(wire::ActionId::InviteBattleAgree)) {}

std::string InviteBattleAgree::toParamString()
{
    return ParamText(actionId_)
        .number("userId", userId_)
        .number("gameMode", gameMode_)
        .flag("agree", agree_)
        .number("gameType", gameType_)
        .flag("masterFirst", masterFirst_)
        .flag("isRandom", random_)
        .flag("isMatch", reMatch_)
        .str();
}
