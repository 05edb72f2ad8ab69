// The upload of one player's match score.
#include "online/client/SendScoreProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

SendScoreProtocol::SendScoreProtocol() : actionId_(wire::actionText(wire::ActionId::SendScore)) {}

std::string SendScoreProtocol::toParamString()
{
    // The ActionId and the userId pair depend on the same test and must change together. Only -1
    // selects the plain form; 0 counts as a user.
    ParamText p(userId == -1 ? actionId_ : wire::actionText(wire::ActionId::SendScoreForUser));
    if (userId != -1)
        p.number("userId", userId);
    p.number("gameMode", gameMode).number("gameType", gameType);
    // These four are texts, so a byte that cannot be carried in one of them empties the whole
    // request; the integers cannot be refused.
    p.text("ppr", ppr).text("ppd", ppd).text("mpr", mpr).text("mpd", mpd);
    p.number("HighTon", HighTon).number("LowTon", LowTon).number("Ton80", Ton80).number("DB", DB).number("SB", SB);
    p.number("HT", HT).number("WH", WH).number("TITB", TITB).number("TIAB", TIAB);
    p.number("CCountUp", CCountUp).number("CountUp", CountUp).number("local", local);
    return p.str();
}
