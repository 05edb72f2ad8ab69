// The program's entry: options, the resource and writable directories, the boot, then the driver or the window.
#include "AppDelegate.h"
#include "board/HostNatives.h"
#include "commands/GameDriverCommands.h"
#include "commands/OnlineDriverCommands.h"
#include "commands/SetupDriverCommands.h"
#include "commands/SocialDriverCommands.h"
#include "driver/Driver.h"
#include "driver/HostCommands.h"
#include "driver/NetCommands.h"
#include "driver/ServerCommands.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/Worker.h"
#include "online/client/OnlineCenter.h"
#include "render/Capture.h"
#include "render/SdlLibraries.h"
#include "render/Window.h"
#include "shell/OnlineWayIn.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
struct Options
{
    bool headless = false;
    std::string script; // "-" for standard input
    std::string data;
    std::string resources;
    std::string server;
    std::string pictures;
};

const char* kUsage = "usage: darts [--headless --script FILE|-] [--data DIR] [--resources DIR] [--server URL] "
                     "[--pictures URL]\n";

bool parseOptions(int argc, char** argv, Options& o, std::string& error)
{
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        auto value = [&](std::string& into)
        {
            if (i + 1 >= argc)
            {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--script")
        {
            if (!value(o.script))
                return false;
            o.headless = true;
        }
        else if (a == "--data")
        {
            if (!value(o.data))
                return false;
        }
        else if (a == "--resources")
        {
            if (!value(o.resources))
                return false;
        }
        else if (a == "--server")
        {
            if (!value(o.server))
                return false;
        }
        else if (a == "--pictures")
        {
            if (!value(o.pictures))
                return false;
        }
        else if (a == "--help" || a == "-h")
        {
            error.clear();
            return false;
        }
        else
        {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

std::string executableDir()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

void sayNoDisplay(const std::string& reason)
{
    std::cerr << "darts: no display (" << reason << "); running the headless driver on this terminal\n";
}

// On the terminal the driver's answers are what a person reads: the log (light commands above all) goes to
// a file in the writable directory instead, and where it is is said once.
void sendLogToFile()
{
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + "darts.log";
    if (engine::logging::setOutputFile(path))
        std::cerr << "darts: the log goes to " << path << '\n';
    else
        std::cerr << "darts: cannot write the log file " << path << "; the log stays on this terminal\n";
}

// `screenshot FILE`: the renderer draws the running scene off-screen; the program joins it to the driver,
// which the renderer does not know.
void registerScreenshotCommand(driver::Driver& driver)
{
    driver.addCommand("screenshot", "screenshot FILE            render the running scene off-screen to a PNG",
                      [](const driver::Command& c, std::ostream&)
                      {
                          if (c.args.size() != 1)
                              return driver::Result::error("usage: screenshot FILE");
                          std::string error;
                          if (!render::captureToFile(c.args[0], error))
                              return driver::Result::error("screenshot " + c.args[0] + ": " + error);
                          return driver::Result::ok();
                      });
}

// Boots exactly as the host does on the device: the start-up hook creates the application object, the
// host registers the natives, then launching runs the start-up sequence up to the first scene's frame.
bool boot()
{
    app_android_init(host::JniHelper::getEnv());
    board::registerHostNatives();
    if (!engine::Application::getInstance()->launch())
        return false;
    engine::Director::getInstance()->tick(driver::Driver::kFrame);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error))
    {
        if (!error.empty())
            std::cerr << "darts: " << error << '\n';
        std::cerr << kUsage;
        return error.empty() ? 0 : 2;
    }
    // Without a display the game can still be played by typing the driver's commands on this terminal.
    // Known before anything is logged, so that this is the first line a person sees.
    bool terminal = options.headless && options.script.empty(), noDisplay = false;
    if (!options.headless)
    {
        std::string reason;
        if (!render::SdlLibraries::initVideo(reason))
        {
            sayNoDisplay(reason);
            terminal = noDisplay = true;
        }
    }
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(options.resources.empty() ? executableDir() + "/Resources" : options.resources);
    files->setWritablePath(options.data.empty() ? engine::FileUtils::defaultWritablePath() : options.data);
    if (terminal)
        sendLogToFile();
    net::Endpoints::setGameServer(options.server);
    net::Endpoints::setPictureServer(options.pictures);
    // A script's network notifications arrive only when it asks (`await`), so its runs are repeatable.
    net::EventQueue::instance().setHeld(options.headless && !options.script.empty());

    if (!boot())
    {
        std::cerr << "darts: the application did not start\n";
        return 1;
    }

    driver::Driver driver;
    driver::registerHostCommands(driver);
    driver::registerServerCommands(driver);
    registerGameDriverCommands(driver);
    registerSetupDriverCommands(driver);
    driver::registerNetCommands(driver);
    registerOnlineDriverCommands(driver);
    registerSocialDriverCommands(driver);
    registerOnlineWayInCommand(driver);
    // Both the window and the headless program capture the screen off-screen.
    render::installCapturer();
    registerScreenshotCommand(driver);
    int rc = 0;
    if (options.headless && !options.script.empty())
    {
        if (options.script == "-")
            rc = driver.runScript(std::cin, std::cout, std::cerr);
        else
        {
            std::ifstream in(options.script);
            if (!in)
            {
                std::cerr << "darts: cannot read the script " << options.script << '\n';
                return 2;
            }
            driver.setScriptFolder(std::filesystem::path(options.script).parent_path().string());
            rc = driver.runScript(in, std::cout, std::cerr);
        }
    }
    else if (terminal)
        rc = driver.runScript(std::cin, std::cout, std::cerr, noDisplay || ::isatty(0) != 0);
    else
    {
        // No options: the window, with the virtual board beside the game.
        render::Window window;
        // F2 is the main menu's "ONLINE BATTLE", which its wheel does not offer.
        window.setKeyAction(SDLK_F2,
                            []
                            {
                                std::string why;
                                if (!OnlineWayIn::enter(why))
                                    engine::log("F2: %s", why.c_str());
                            });
        std::string reason;
        if (window.open(reason))
            rc = window.run();
        else
        {
            sayNoDisplay(reason);
            sendLogToFile();
            rc = driver.runScript(std::cin, std::cout, std::cerr, true);
        }
    }
    // The last frames a script or the player sent go out before the connection closes.
    net::Worker::drain();
    OnlineCenter::purge();
    engine::Director::getInstance()->end();
    engine::Director::reset();
    net::Worker::shutdown();
    return rc;
}
