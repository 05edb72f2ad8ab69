// The driver's `open-players RPG` and `start RPG...`: the candidates the hero choice would offer, the heroes
// and the level checked, then the rules object filled and the RPG screen opened.
#include "commands/RPGDriverCommands.h"

#include "audio/SoundEngine.h"
#include "core/GuestRecord.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "games/party/RPGGameLogic.h"
#include "games/party/RPGGameScene.h"
#include "games/party/SelectRPGPlayerScene.h"

#include <memory>

namespace rpg_driver
{

namespace
{
// Opens the RPG's hero choice or starts an RPG game directly. A start reads the level from the
// mode word, turns each player word into a Pick with a user id and perhaps a hero, then gives the
// remaining picks their heroes in a second pass. All errors return before the old rules are
// removed; after that the level and the picks go into the rules object, which is initialised
// before the scene is created.
constexpr const char* kMode = "RPG";
constexpr int kOwnerId = -100;
constexpr int kAnonymousId = -101;
constexpr const char* kAnonymousName = "Guest";
constexpr int kFirstHero = ROLE_7;
constexpr int kLastHero = ROLE_10;
constexpr size_t kMostPlayers = 4;
constexpr float kFadeSeconds = 0.4f;

// One player word between parsing and addRule. 0 can mark a missing hero because parsing accepts
// none below kFirstHero.
struct Pick
{
    std::string name;
    int userId = kAnonymousId;
    int hero = 0; // 0 until given or defaulted
};

// A whole number from `low` to `high`.
bool parseNumber(const std::string& text, int low, int high, int& value)
{
    // Two digits at most keep std::stoi from overflowing, and a sign is refused as a non-digit.
    // "07" passes as 7.
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // `value` is overwritten even when the number is out of range, so callers may use it only
    // after true.
    value = std::stoi(text);
    return value >= low && value <= high;
}

// The user id of the candidate of that name, as the hero choice offers them; false for no candidate.
bool candidateId(const std::string& name, int& userId)
{
    // The order decides when names coincide: "Guest" is the anonymous guest even if the owner or a
    // stored guest is called that, the owner comes before stored guests, and among those the first
    // match wins.
    if (name == kAnonymousName)
    {
        userId = kAnonymousId;
        return true;
    }
    if (name == SqlUtil::getMyName())
    {
        userId = kOwnerId;
        return true;
    }
    for (const GuestRecord& guest : SqlUtil::getAllGuestRecords())
        if (guest.name == name)
        {
            userId = guest.userId;
            return true;
        }
    return false;
}
} // namespace

bool isRPGMode(const std::string& mode)
{
    // rfind from position 0 can match only at the start, so this is a prefix test. "RPG2" fails;
    // "RPG:" passes here and is refused by `start` for its empty level.
    return mode == kMode || mode.rfind(std::string(kMode) + ":", 0) == 0;
}

driver::Result openPlayers()
{
    // Pushing keeps the running scene underneath, unlike `start`, which replaces it.
    engine::Director::getInstance()->pushScene(
        engine::TransitionFade::create(kFadeSeconds, SelectRPGPlayerScene::createScene()));
    return driver::Result::ok();
}

driver::Result start(const std::vector<std::string>& args)
{
    if (args.empty() || !isRPGMode(args[0]))
        return driver::Result::error("usage: start RPG[:LEVEL] NAME[:HERO] ...");
    int level = BEGINNER;
    const std::string& mode = args[0];
    // The level begins at index 4, after "RPG:". A bare "RPG" is three characters long and keeps
    // BEGINNER.
    if (mode.size() > 3 && !parseNumber(mode.substr(4), 0, 2, level))
        return driver::Result::error("bad mode '" + mode + "': the level is 0 (Beginner), 1 (Hard) or 2 (Legend)");
    const size_t players = args.size() - 1;
    if (players < 1 || players > kMostPlayers)
        return driver::Result::error("an RPG game has 1 to 4 heroes, not " + std::to_string(players));

    std::vector<Pick> picks;
    // Indexed by the hero number itself, hence one entry more than the highest hero; the range
    // check before each use keeps the index inside.
    bool heroTaken[kLastHero + 1] = {};
    for (size_t i = 1; i < args.size(); ++i)
    {
        const std::string& word = args[i];
        const size_t colon = word.find(':');
        Pick pick;
        pick.name = word.substr(0, colon);
        if (!candidateId(pick.name, pick.userId))
            return driver::Result::error("'" + pick.name + "' is not offered: the owner's name, Guest or a stored " +
                                         "guest with a user id");
        // The anonymous guest is exempt and may take several heroes.
        for (const Pick& earlier : picks)
            if (pick.userId != kAnonymousId && earlier.userId == pick.userId)
                return driver::Result::error("'" + pick.name + "' can take one hero only");
        if (colon != std::string::npos)
        {
            if (!parseNumber(word.substr(colon + 1), kFirstHero, kLastHero, pick.hero))
                return driver::Result::error("bad player '" + word + "': the heroes are 7 to 10");
            if (heroTaken[pick.hero])
                return driver::Result::error("hero " + std::to_string(pick.hero) + " is taken twice");
            heroTaken[pick.hero] = true;
        }
        picks.push_back(pick);
    }
    // Those without a hero take the lowest free ones, in order.
    for (Pick& pick : picks)
    {
        // A second pass is needed so that explicit choices are reserved first: for "A B:7 C", B
        // has 7, then A gets 8 and C gets 9. The loop stops once the hero is set, and four heroes
        // are enough for at most four players.
        for (int hero = kFirstHero; pick.hero == 0 && hero <= kLastHero; ++hero)
            if (!heroTaken[hero])
            {
                pick.hero = hero;
                heroTaken[hero] = true;
            }
    }

    RPGGameLogic::removeAllData();
    RPGGameLogic* rules = RPGGameLogic::getInstance();
    rules->setGameLevel(static_cast<GameLevel>(level));
    for (const Pick& pick : picks)
        rules->addRule(static_cast<RoleType>(pick.hero), pick.userId, pick.name);
    rules->init();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, RPGGameScene::createScene()));
    engine::SoundEngine::getInstance()->playEffect("audio/game_start.mp3");
    return driver::Result::ok();
}

} // namespace rpg_driver
