// The driver's `start` command: the players and their rules from the command line, the rules object set
// up for the mode, and the game's scene in place of the running one, as the player choice starts a game.
// The 01 modes take one to four players with their rules; BEYOND TOP two to four players, without rules.
#include "commands/GameDriverCommands.h"

#include "audio/SoundEngine.h"
#include "commands/BoxingDriverStart.h"
#include "commands/RPGDriverCommands.h"
#include "core/Context.h"
#include "core/Player.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "games/party/BeyondTopGameLogic.h"
#include "games/party/BeyondTopScene.h"
#include "games/zero_one/GameOneLogic.h"
#include "games/zero_one/GameOneScene.h"

#include <ostream>
#include <string>
#include <vector>

namespace
{
// Starts a game from one command line. `start` hands BOXING and RPG to their own functions; for
// the other modes it checks the mode and the player count, then turns each word into a Player.
// Only when every word has parsed does it store the list in Context, set up the mode's rules
// object and replace the running scene, so a bad command changes none of them.
constexpr const char* kUsage =
    "start MODE NAME[:IN,OUT,BULL] ...   start a game at once: MODE 301, 501, 701, 901, 1101 or 1501 with 1 to 4 "
    "players (IN 0/1, OUT 0-2, BULL 0-2); start \"BEYOND TOP\" NAME NAME ... (2 to 4, no rules); "
    "start BOXING NAME[:BOXER] ... (2 to 4, BOXER 0-5); start RPG[:LEVEL] NAME[:HERO] ... (1 to 4, LEVEL 0-2, "
    "HERO 7-10)";
constexpr const char* kModes[] = {"301", "501", "701", "901", "1101", "1501"};
constexpr const char* kBeyondTop = "BEYOND TOP";
constexpr const char* kModeList = "301, 501, 701, 901, 1101, 1501, \"BEYOND TOP\", BOXING, RPG[:LEVEL]";
constexpr size_t kMaxPlayers = 4;
constexpr float kFadeSeconds = 0.4f;

// The match is exact. `start` later passes the same text to std::stoi, which cannot throw because
// only these numeric names get that far.
bool isZeroOneMode(const std::string& mode)
{
    for (const char* known : kModes)
    {
        if (mode == known)
            return true;
    }
    return false;
}

// One digit from `low` to `high`.
bool parseOption(const std::string& text, int low, int high, int& value)
{
    // The length test comes first, so "", "12" and "-1" fail before the digit is looked at. With 0
    // to 2, "2" passes and "3" fails; `value` is written only on success.
    if (text.size() != 1 || text[0] < '0' + low || text[0] > '0' + high)
        return false;
    value = text[0] - '0';
    return true;
}

// "NAME" or "NAME:IN,OUT,BULL"; false with the reason in `error`.
bool parsePlayer(const std::string& word, const std::string& ownerName, Player& player, std::string& error)
{
    const size_t colon = word.find(':');
    // A word without a colon is all name, since substr up to npos takes everything; ":0,1,2" gives
    // an empty name and is refused.
    const std::string name = word.substr(0, colon);
    if (name.empty())
    {
        error = "player '" + word + "' has no name";
        return false;
    }
    // Starting from a fresh Player means that a word without rules keeps the options Player itself
    // begins with.
    player = Player();
    player.name = name;
    // The stored owner plays as the owner; "Guest" is the anonymous guest, numbered when the list is
    // filled; any other name is a guest of that name.
    player.isMaster = name == ownerName;
    player.isAnonymous = !player.isMaster && name == "Guest";
    if (colon == std::string::npos)
        return true;

    std::vector<std::string> parts;
    std::string rest = word.substr(colon + 1);
    size_t from = 0;
    // The last piece is pushed before the loop ends, so empty pieces count too: "0,1," gives three
    // parts, the third empty, and parseOption refuses it, while "0,1" gives two and fails the
    // count.
    while (true)
    {
        const size_t comma = rest.find(',', from);
        parts.push_back(rest.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    // The three values are collected in locals, so the player's options change only when all of
    // them are valid.
    int in = 0;
    int out = 0;
    int bull = 0;
    // The count must be tested first: the short circuit keeps parts[1] and parts[2] from being
    // read when there are fewer pieces.
    if (parts.size() != 3 || !parseOption(parts[0], 0, 1, in) || !parseOption(parts[1], 0, 2, out) ||
        !parseOption(parts[2], 0, 2, bull))
    {
        error = "bad player '" + word +
                "': the rules are IN,OUT,BULL with IN 0 (open) or 1 (double in), OUT 0 (open), 1 (double out) "
                "or 2 (master out), BULL 0 (50/50), 1 (25/50) or 2 (no bull)";
        return false;
    }
    player.inOption = in;
    player.outOption = out;
    player.bullEye = bull;
    return true;
}

// Runs the checks from cheap to specific: mode, count, then each player word. Nothing is written
// to the stream; the outcome is told by the returned result alone.
driver::Result start(const driver::Command& command, std::ostream&)
{
    // At least a mode and one name are needed from here on: args[0] exists, and the subtraction
    // that gives the player count cannot wrap below zero.
    if (command.args.size() < 2)
        return driver::Result::error(std::string("usage: ") + kUsage);
    const std::string& mode = command.args[0];
    // BOXING gets the words after the mode, whereas the RPG gets the whole list because its mode
    // word may carry the level. Both check the player count themselves.
    if (mode == "BOXING")
        return startBoxing(std::vector<std::string>(command.args.begin() + 1, command.args.end()));
    if (rpg_driver::isRPGMode(mode))
        return rpg_driver::start(command.args);
    const bool beyondTop = mode == kBeyondTop;
    if (!beyondTop && !isZeroOneMode(mode))
        return driver::Result::error("unknown mode '" + mode + "'; the modes are " + kModeList);
    const size_t count = command.args.size() - 1;
    // One name is enough for 301 but not for BEYOND TOP; five are too many for either.
    if (count > kMaxPlayers || (beyondTop && count < 2))
        return driver::Result::error(std::string("a game of ") + mode + " has " + (beyondTop ? "2" : "1") +
                                     " to 4 players, not " + std::to_string(count));

    const std::string ownerName = SqlUtil::getMyName();
    std::vector<Player> players;
    for (size_t i = 1; i < command.args.size(); ++i)
    {
        Player player;
        std::string error;
        // This has to come before parsePlayer, which would accept valid rules such as "A:0,1,0"
        // for any mode.
        if (beyondTop && command.args[i].find(':') != std::string::npos)
            return driver::Result::error("bad player '" + command.args[i] + "': BEYOND TOP has no per-player rules");
        if (!parsePlayer(command.args[i], ownerName, player, error))
            return driver::Result::error(error);
        players.push_back(player);
    }

    // The list must be stored before the rules are set up, as the 01 branch takes its player count
    // from Context.
    Context::setPlayerOrder(players);
    engine::Scene* game = nullptr;
    if (beyondTop)
    {
        BeyondTopGameLogic::removeAllData();
        BeyondTopGameLogic::getInstance()->init();
        game = BeyondTopScene::createScene();
    }
    else
    {
        GameOneLogic::removeAllData();
        GameOneLogic::getInstance()->init(static_cast<int>(Context::mPlayerList.size()), std::stoi(mode));
        game = GameOneScene::createScene();
    }
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, game));
    engine::SoundEngine::getInstance()->playEffect("audio/game_start.mp3");
    return driver::Result::ok();
}
} // namespace

// The usage text serves both as the command's help and as the error for too few arguments.
void registerGameDriverCommands(driver::Driver& driver)
{
    driver.addCommand("start", kUsage, start);
}
