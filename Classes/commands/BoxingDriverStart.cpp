// The driver's start of a BOXING game.
#include "commands/BoxingDriverStart.h"

#include "audio/SoundEngine.h"
#include "engine/Director.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/BoxingGameScene.h"
#include "games/party/RoleChoiceParts.h"

#include <array>

namespace
{
// Turns the driver's player words into a running BOXING game. Each word is checked in turn against
// the players on offer and against the boxers and players already placed, and every error returns
// before the old rules are removed. Only when all words pass are the rules emptied, filled in
// command order and initialised, and the running scene replaced.
constexpr size_t kFewest = 2;
constexpr size_t kMost = 4;
constexpr int kBoxers = 6;
constexpr float kFadeSeconds = 0.4f;

struct Placed
{
    int userId = 0;
    std::string name;
    int boxer = 0;
};
} // namespace

driver::Result startBoxing(const std::vector<std::string>& players)
{
    if (players.size() < kFewest || players.size() > kMost)
        return driver::Result::error("BOXING has 2 to 4 players, not " + std::to_string(players.size()));

    // Whom the role choice would offer: the owner, stored guests with a user id and the anonymous guest.
    const std::vector<Player> offered = role_choice::candidates("BoxingDriverStart", nullptr);
    std::vector<Placed> placed;
    std::array<bool, kBoxers> taken{};
    for (size_t i = 0; i < players.size(); ++i)
    {
        const std::string& word = players[i];
        const size_t colon = word.find(':');
        Placed p;
        // Without a colon `colon` is npos, and substr then takes the whole word as the name.
        p.name = word.substr(0, colon);
        // The default is the word's position, and it can collide with an earlier explicit choice:
        // in "A:1 B" the second player also gets boxer 1 and the command is refused.
        p.boxer = static_cast<int>(i);
        if (colon != std::string::npos)
        {
            const std::string boxer = word.substr(colon + 1);
            // Accepting exactly one digit below kBoxers keeps the later index into `taken` within
            // its six entries.
            if (boxer.size() != 1 || boxer[0] < '0' || boxer[0] >= '0' + kBoxers)
                return driver::Result::error("bad player '" + word + "': the boxer is 0 to 5");
            p.boxer = boxer[0] - '0';
        }
        if (taken[static_cast<size_t>(p.boxer)])
            return driver::Result::error("boxer " + std::to_string(p.boxer) + " is taken twice");
        taken[static_cast<size_t>(p.boxer)] = true;
        const Player* candidate = nullptr;
        for (const Player& c : offered)
        {
            if (c.name == p.name)
            {
                candidate = &c;
                break;
            }
        }
        if (!candidate)
            return driver::Result::error("no player '" + p.name +
                                         "' to choose: the owner's name, \"Guest\" or a stored guest with a user id");
        p.userId = candidate->userId;
        for (const Placed& before : placed)
        {
            // Ids are compared, not names, and the guest id is exempt, so "Guest" may appear
            // several times with different boxers.
            if (before.userId == p.userId && p.userId != role_choice::kGuestId)
                return driver::Result::error("'" + p.name + "' can take one boxer only");
        }
        placed.push_back(p);
    }

    BoxingGameLogic::removeAllData();
    BoxingGameLogic* rules = BoxingGameLogic::getInstance();
    for (const Placed& p : placed)
        rules->addRule(static_cast<BoxingRoleType>(p.boxer), p.userId, p.name);
    rules->init();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, BoxingGameScene::createScene()));
    engine::SoundEngine::getInstance()->playEffect("audio/game_start.mp3");
    return driver::Result::ok();
}
