// `net` (the frames sent, as logged, and the headers received since the last `net`) and `client`.
#include "commands/OnlineDriverCommands.h"

#include "driver/Driver.h"
#include "online/client/OnlineCenter.h"
#include "shell/OnlineWayIn.h"

#include <ostream>

// Adds driver commands that look at the online client or enter it. `net` and `client` only print,
// reading the traffic record and the client's state through OnlineCenter; `online` acts, going
// through OnlineWayIn and passing its error on. The two functions register separately, and only
// the first switches traffic recording on.
void registerOnlineDriverCommands(driver::Driver& driver)
{
    // Recording starts at registration, before any command can run, so the first `net` already has
    // the earlier traffic to show.
    OnlineCenter::recordTraffic(true);
    driver.addCommand("net",
                      "net                        frames sent (as logged) and headers received since the last `net`",
                      [](const driver::Command&, std::ostream& out)
                      {
                          for (const std::string& line : OnlineCenter::takeTraffic())
                              out << line << '\n';
                          return driver::Result::ok();
                      });
    driver.addCommand("client", "client                     the online client: connection, login, user id, members",
                      [](const driver::Command&, std::ostream& out)
                      {
                          // Asking first avoids calling getInstance when there is no client. The
                          // same four labels are printed either way, so a reader of the output can
                          // rely on its shape.
                          if (!OnlineCenter::hasInstance())
                          {
                              out << "state none\nlogin no\nuser 0\nmembers\n";
                              return driver::Result::ok();
                          }
                          OnlineCenter* c = OnlineCenter::getInstance();
                          out << "state " << c->connectionState() << '\n';
                          out << "login " << (c->IsLogin() ? "yes" : "no") << '\n';
                          out << "user " << c->getUserId() << '\n';
                          out << "members";
                          // Each id brings its own leading space, so an empty list leaves the bare
                          // word "members", just as without a client.
                          for (const auto& m : c->getBattleUserList())
                              out << ' ' << m->getUserID();
                          out << '\n';
                          return driver::Result::ok();
                      });
}

void registerOnlineWayInCommand(driver::Driver& driver)
{
    driver.addCommand("online",
                      "online                     the main menu's ONLINE BATTLE (login choice or online menu)",
                      [](const driver::Command&, std::ostream&)
                      {
                          std::string error;
                          // The reason is used only when the way in reports failure.
                          if (!OnlineWayIn::enter(error))
                              return driver::Result::error("online: " + error);
                          return driver::Result::ok();
                      });
}
