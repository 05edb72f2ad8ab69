// The driver's `server LINE` and `picture-server LINE`: one control line to the stand-in game server or
// picture server the program is pointed at.
#include "driver/ServerCommands.h"

#include "driver/Driver.h"
#include "net/BlockingSocket.h"
#include "net/Endpoints.h"
#include "net/HttpControl.h"

#include <functional>
#include <ostream>
#include <string>

namespace driver
{

namespace
{
using Send = std::function<bool(const std::string& line, std::string& answer, std::string& error)>;

// A command that sends its text as one control line and prints the answer; it fails unless "ok ...".
Handler controlCommand(std::string name, std::string server, Send send)
{
    return [name, server, send](const Command& c, std::ostream& out)
    {
        if (c.rest.empty())
            return Result::error("usage: " + name + " LINE");
        std::string answer, error;
        if (!send(c.rest, answer, error))
            return Result::failed(error);
        out << answer << '\n';
        if (answer.rfind("ok", 0) != 0)
            return Result::failed("the " + server + " answered: " + answer);
        return Result::ok();
    };
}
} // namespace

void registerServerCommands(Driver& driver)
{
    driver.addCommand("server", "server LINE                a control line to the stand-in game server (--server)",
                      controlCommand("server", "server",
                                     [](const std::string& line, std::string& answer, std::string& error) {
                                         return net::sendControlLine(net::Endpoints::gameServer(), line, answer, error);
                                     }));
    driver.addCommand(
        "picture-server", "picture-server LINE        a control line to the stand-in picture server (--pictures)",
        controlCommand("picture-server", "picture server",
                       [](const std::string& line, std::string& answer, std::string& error)
                       { return net::sendPictureControlLine(net::Endpoints::pictureServer(), line, answer, error); }));
}

} // namespace driver
