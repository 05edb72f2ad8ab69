// The driver's commands of the game setup.
#include "commands/SetupDriverCommands.h"

#include "commands/RPGDriverCommands.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "engine/Director.h"
#include "games/party/SelectBoxingPlayerScene.h"
#include "setup/SelectPlayerScene.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <string>

namespace
{
// The mode names the player choice starts a game for; BOXING and RPG open their role choices.
constexpr std::array<const char*, 15> kModes = {"301",
                                                "501",
                                                "701",
                                                "901",
                                                "1101",
                                                "1501",
                                                "STANDARD CRICKET",
                                                "CUT THROAT",
                                                "COUNT UP",
                                                "CRICKET COUNT UP",
                                                "HALF IT",
                                                "BEYOND TOP",
                                                "MATCH MODE",
                                                "BOXING",
                                                "RPG"};

// Registers two commands: one opens the player choice for a mode, the other prints what the local
// database holds for a player. The mode table is both the check on the argument and, through this
// list of quoted names, the help and error text, so a mode added there shows up in all of them.
// RPG and BOXING leave the common path for their own choices; other modes are passed by name to
// the shared player choice.
std::string modeList()
{
    std::string list;
    for (const char* mode : kModes)
        list += (list.empty() ? "\"" : ", \"") + std::string(mode) + "\"";
    return list;
}

// One line: the stored player's lifetime counters, then the values of the rating histories kept so far
// (the slots still at 0 left out).
std::string statsLine(const std::string& name)
{
    const Glory glory = SqlUtil::getGlorybyName(name);
    std::string line = name + " SB=" + std::to_string(SqlUtil::getSBullbyName(name)) +
                       " DB=" + std::to_string(SqlUtil::getDBullbyName(name)) +
                       " Ton80=" + std::to_string(glory.Ton80) + " HighTon=" + std::to_string(glory.HighTon) +
                       " LowTon=" + std::to_string(glory.LowTon) + " HT=" + std::to_string(glory.HT) +
                       " WH=" + std::to_string(glory.WH) + " TIAB=" + std::to_string(glory.TIAB) +
                       " TITB=" + std::to_string(glory.TITB);
    // Both histories are fetched up front so that one loop can format them, PPD before MPR.
    const std::pair<const char*, std::vector<float>> histories[] = {{"PPD", SqlUtil::getAllPPDbyName(name)},
                                                                    {"MPR", SqlUtil::getAllMPRbyName(name)}};
    for (const auto& [label, values] : histories)
    {
        line += std::string(" ") + label + "=";
        std::string kept;
        for (float value : values)
        {
            // Only an exact 0 counts as an unused slot; 0.001 is kept and printed as 0.00.
            if (value == 0.0f)
                continue;
            char text[32];
            // The size limit makes snprintf cut an overlong number short instead of writing past
            // the buffer.
            std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
            // The comma goes before each value but the first, so skipped slots leave no gaps: 0,
            // 21.5, 0, 18.257 becomes "21.50,18.26".
            kept += (kept.empty() ? "" : ",") + std::string(text);
        }
        // A dash stands for a history without values, so the label is always followed by
        // something, as in "PPD=-".
        line += kept.empty() ? "-" : kept;
    }
    return line;
}
} // namespace

// The help text with its mode list is put together once, here, while the error texts build the
// list anew when needed.
void registerSetupDriverCommands(driver::Driver& driver)
{
    driver.addCommand("open-players",
                      "open-players MODE          push the player choice for a mode name (the role choice for "
                      "BOXING and RPG): " +
                          modeList(),
                      [](const driver::Command& c, std::ostream&)
                      {
                          // A mode name with a space has to arrive as a single argument: HALF IT
                          // split into two words counts as two and gets the usage error.
                          if (c.args.size() != 1)
                              return driver::Result::error("usage: open-players MODE (one of " + modeList() + ")");
                          const std::string& mode = c.args[0];
                          // The RPG has a hero choice of its own.
                          if (mode == "RPG")
                              return rpg_driver::openPlayers();
                          // The comparison is by exact text, so "half it" is not found; past this
                          // point the player choice gets only names from the table.
                          if (std::find(kModes.begin(), kModes.end(), mode) == kModes.end())
                              return driver::Result::error("no mode \"" + mode + "\"; the modes are " + modeList());
                          // BOXING has a role choice of its own.
                          engine::Scene* choice = mode == "BOXING" ? SelectBoxingPlayerScene::createScene()
                                                                   : SelectPlayerScene::createScene(mode);
                          // The scene is pushed, not replaced, so the one that was running stays
                          // on the stack below the choice.
                          engine::Director::getInstance()->pushScene(engine::TransitionFade::create(0.4f, choice));
                          return driver::Result::ok();
                      });
    driver.addCommand("stats", "stats NAME                 what the local database keeps for a player",
                      [](const driver::Command& c, std::ostream& out)
                      {
                          // Like a mode, a player name containing a space must come as one
                          // argument.
                          if (c.args.size() != 1)
                              return driver::Result::error("usage: stats NAME");
                          out << statsLine(c.args[0]) << '\n';
                          return driver::Result::ok();
                      });
}
