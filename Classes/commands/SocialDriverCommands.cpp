// The driver's `open`: a table of screens by class name.
#include "commands/SocialDriverCommands.h"

#include "driver/Driver.h"
#include "engine/Director.h"
#include "online/lobby/OnlineLoginScene.h"
#include "online/social/OnlineAddGuestScene.h"
#include "online/social/OnlineMyPageScene.h"

#include <map>

namespace open_screen
{
namespace
{
// Keeps a table of screen makers by class name and builds the driver's `open` on top of it.
// Registration fills the table with three makers, each checking its own arguments before it
// creates a scene. When `open` runs, the first word picks the maker, the remaining words go to it,
// and the scene that comes back is pushed with a fade. A refusal travels back as a null scene with
// the reason in `error`, which the command turns into its reply.
std::map<std::string, Factory>& table()
{
    // Built on the first call, so a screen can be added from any place without depending on the
    // order in which static objects are set up.
    static std::map<std::string, Factory> screens;
    return screens;
}
} // namespace

void add(const std::string& name, Factory factory)
{
    table()[name] = std::move(factory);
}

std::vector<std::string> names()
{
    std::vector<std::string> out;
    // A map is walked in key order, so the names come out sorted, whatever the order of
    // registration.
    for (const auto& [name, factory] : table())
        out.push_back(name);
    return out;
}

engine::Scene* make(const std::string& name, const std::vector<std::string>& args, std::string& error)
{
    auto it = table().find(name);
    if (it == table().end())
    {
        error = "no screen \"" + name + "\"";
        return nullptr;
    }
    // Argument checks belong to the maker; only an unknown name is refused here.
    return it->second(args, error);
}

} // namespace open_screen

void registerSocialDriverCommands(driver::Driver& driver)
{
    open_screen::add("OnlineMyPageScene",
                     [](const std::vector<std::string>& args, std::string& error) -> engine::Scene*
                     {
                         if (!args.empty())
                         {
                             error = "OnlineMyPageScene takes no argument";
                             return nullptr;
                         }
                         return OnlineMyPageScene::createScene();
                     });
    open_screen::add("OnlineAddGuestScene",
                     [](const std::vector<std::string>& args, std::string& error) -> engine::Scene*
                     {
                         if (args.size() != 1)
                         {
                             error = "OnlineAddGuestScene takes the game mode name";
                             return nullptr;
                         }
                         return OnlineAddGuestScene::createScene(args[0]);
                     });
    open_screen::add("OnlineLoginScene",
                     [](const std::vector<std::string>& args, std::string& error) -> engine::Scene*
                     {
                         // Only the exact words "0" and "1" pass, so "01" or an empty word is
                         // refused.
                         if (args.size() != 1 || (args[0] != "0" && args[0] != "1"))
                         {
                             error = "OnlineLoginScene takes the login mode, 0 (the my page) or 1 (the online menu)";
                             return nullptr;
                         }
                         // The check above leaves "1" as the only other word, so no text has to be
                         // parsed as a number.
                         return OnlineLoginScene::createScene(args[0] == "0" ? 0 : 1);
                     });
    driver.addCommand("open", "open SCREEN [ARG]          open a registered screen by its class name",
                      [](const driver::Command& c, std::ostream&)
                      {
                          // Put together only when a reply needs it, so it also names screens
                          // registered after this command.
                          auto list = []
                          {
                              std::string all;
                              for (const std::string& name : open_screen::names())
                                  all += (all.empty() ? "" : ", ") + name;
                              return all;
                          };
                          if (c.args.empty())
                              return driver::Result::error("usage: open SCREEN [ARG] (one of " + list() + ")");
                          std::string error;
                          // The empty case has returned above, so begin() + 1 is valid. For `open
                          // OnlineLoginScene 1` the name is args[0] and the maker gets just "1";
                          // with the name alone it gets an empty list.
                          std::vector<std::string> args(c.args.begin() + 1, c.args.end());
                          engine::Scene* next = open_screen::make(c.args[0], args, error);
                          if (!next)
                              return driver::Result::error(error + "; the screens are " + list());
                          engine::Director::getInstance()->pushScene(engine::TransitionFade::create(0.4f, next));
                          return driver::Result::ok();
                      });
}
