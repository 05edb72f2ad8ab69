// The driver's `server LINE`: one control line to the stand-in game server the program is pointed at.
#include "driver/ServerCommands.h"

#include "driver/Driver.h"
#include "net/BlockingSocket.h"
#include "net/Endpoints.h"

#include <ostream>
#include <string>

namespace driver
{

void registerServerCommands(Driver& driver)
{
    driver.addCommand("server", "server LINE                a control line to the stand-in game server (--server)",
                      [](const Command& c, std::ostream& out)
                      {
                          if (c.rest.empty())
                          {
                              return Result::error("usage: server LINE");
                          }
                          std::string answer, error;
                          if (!net::sendControlLine(net::Endpoints::gameServer(), c.rest, answer, error))
                          {
                              return Result::failed(error);
                          }
                          out << answer << '\n';
                          if (answer.rfind("ok", 0) != 0)
                          {
                              return Result::failed("the server answered: " + answer);
                          }
                          return Result::ok();
                      });
}

} // namespace driver
