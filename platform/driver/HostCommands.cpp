// The host's driver commands, each a thin call into the host stand-in.
#include "driver/HostCommands.h"

#include "driver/Driver.h"
#include "host/Host.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace driver
{

namespace
{

// Turns a host call's flag and error text into a command result. A refusal becomes Error, which
// ends a script with exit code 2, and not Failed, which is kept for expectations that did not
// hold. The error text is taken by reference: the handlers below pass the host call and the string
// it fills as two arguments of one call, and whichever is evaluated first, the text is read here
// only after the host has written it.
Result outcome(bool ok, const std::string& error)
{
    return ok ? Result::ok() : Result::error(error);
}

} // namespace

// Each handler fetches the host when its command runs, so registering does not touch the host.
// Wrong word counts are answered with the usage text before the host is called, and a mistyped
// line therefore changes nothing there.
void registerHostCommands(Driver& driver)
{
    driver.addCommand("board", "board HEX...               raw board message (hex pairs)",
                      [](const Command& c, std::ostream&)
                      {
                          std::string error;
                          // The raw text is passed on instead of the split words, so the hex pairs
                          // may be spaced as the script likes. Nothing is checked here, not even
                          // for empty text: the host's return value decides.
                          return outcome(host::Host::instance().commandBoard(c.rest, error), error);
                      });
    driver.addCommand("dart", "dart NAME                  T20, D5, S7 (inner single), O7 (outer single), SB, DB",
                      [](const Command& c, std::ostream&)
                      {
                          // "dart T20" has one word and goes on; "dart T 20" has two and stops
                          // here. The test also guards the read of the first word below.
                          if (c.args.size() != 1)
                          {
                              return Result::error("usage: dart NAME");
                          }
                          std::string error;
                          return outcome(host::Host::instance().commandDart(c.args[0], error), error);
                      });
    driver.addCommand("change", "change                     the board's change button",
                      [](const Command& c, std::ostream&)
                      {
                          // Extra words are refused, not ignored, so that a slip in a script shows
                          // up as exit code 2.
                          if (!c.args.empty())
                          {
                              return Result::error("usage: change");
                          }
                          std::string error;
                          return outcome(host::Host::instance().commandChange(error), error);
                      });
    driver.addCommand("board-error", "board-error                a board error message",
                      [](const Command& c, std::ostream&)
                      {
                          if (!c.args.empty())
                          {
                              return Result::error("usage: board-error");
                          }
                          std::string error;
                          return outcome(host::Host::instance().commandBoardError(error), error);
                      });
    driver.addCommand("connect", "connect on|off             the board link comes up or goes down",
                      [](const Command& c, std::ostream&)
                      {
                          if (c.args.size() != 1)
                          {
                              return Result::error("usage: connect on|off");
                          }
                          std::string error;
                          // The word goes to the host as typed. This handler does not compare it
                          // with "on" or "off", so another word is refused only if the host
                          // returns false.
                          return outcome(host::Host::instance().commandConnect(c.args[0], error), error);
                      });
    // The one handler here that captures anything. It holds the driver by reference and is handed
    // to that same driver, which cannot be copied, so the reference must stay good for as long as
    // the command can be run.
    driver.addCommand("pick", "pick FILE                  the photo picker returns this picture",
                      [&driver](const Command& c, std::ostream&)
                      {
                          // A file name with spaces must be quoted in the script to count as one
                          // word.
                          if (c.args.size() != 1)
                          {
                              return Result::error("usage: pick FILE");
                          }
                          // The program looks a relative path up among its resources: the picture is
                          // named by where it lies, beside the script.
                          std::string error;
                          return outcome(host::Host::instance().commandPick(driver.scriptFile(c.args[0]), error),
                                         error);
                      });
    driver.addCommand("lights", "lights                     the last board command (hex) and the twenty lights",
                      [](const Command& c, std::ostream& out)
                      {
                          if (!c.args.empty())
                          {
                              return Result::error("usage: lights");
                          }
                          // The report is only printed, with the line end added here; the command
                          // gives Ok whatever the lights show.
                          out << host::Host::instance().lightsReport() << '\n';
                          return Result::ok();
                      });
    driver.addCommand("video", "video                      the video call: in it, room, camera, joined, remote view",
                      [](const Command& c, std::ostream& out)
                      {
                          if (!c.args.empty())
                          {
                              return Result::error("usage: video");
                          }
                          // Held as const because this command only reads the call's state and
                          // must not alter it.
                          const host::Host& h = host::Host::instance();
                          // Five lines in a fixed order, each a label and a value. They are
                          // printed whether or not a call is on, so scripts can compare output of
                          // the same shape in both cases.
                          out << "call " << (h.isInCall() ? "on" : "off") << "\nroom " << h.roomId() << "\ncamera "
                              << (h.isFrontCamera() ? "front" : "back") << "\njoined "
                              << (h.isRoomJoined() ? "yes" : "no") << "\nremote "
                              << (h.isRemoteScreenMain() ? "main" : "small") << '\n';
                          return Result::ok();
                      });
    driver.addCommand("video-delay", "video-delay SECONDS|never  how long the host takes to join a video room",
                      [](const Command& c, std::ostream&)
                      {
                          if (c.args.size() != 1)
                          {
                              return Result::error("usage: video-delay SECONDS|never");
                          }
                          // Tested before the number is parsed, since the word is no number and
                          // would be refused below. An empty optional stands for "never", so no
                          // special number of seconds is needed.
                          if (c.args[0] == "never")
                          {
                              host::Host::instance().setRoomJoinDelay(std::nullopt);
                              return Result::ok();
                          }
                          char* end = nullptr;
                          const double seconds = std::strtod(c.args[0].c_str(), &end);
                          // The whole word must be a number: "abc" leaves the end pointer at the
                          // start, and "2s" leaves it on the "s". The last test is written as a
                          // negation so that NaN, for which every comparison is false, is refused
                          // along with negative values.
                          if (end == c.args[0].c_str() || *end != '\0' || !(seconds >= 0))
                          {
                              return Result::error("usage: video-delay SECONDS|never");
                          }
                          host::Host::instance().setRoomJoinDelay(seconds);
                          return Result::ok();
                      });
    driver.addCommand("country", "country CODE               the device's country code (JP, US, ...) from now on",
                      [](const Command& c, std::ostream&)
                      {
                          // The order matters: the word count is checked before the first word is
                          // read. The empty test is needed because all_of is true for an empty
                          // range. The cast keeps isalpha defined for characters with a negative
                          // value. "JP" passes, "J1" does not.
                          const bool letters =
                              c.args.size() == 1 && !c.args[0].empty() && c.args[0].size() <= 8 &&
                              std::all_of(c.args[0].begin(), c.args[0].end(),
                                          [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; });
                          if (!letters)
                          {
                              return Result::error("usage: country CODE (1 to 8 letters)");
                          }
                          // The code is passed on in the case it was typed; "jp" is not turned
                          // into "JP" here.
                          host::Host::instance().setCountry(c.args[0]);
                          return Result::ok();
                      });
}

} // namespace driver
