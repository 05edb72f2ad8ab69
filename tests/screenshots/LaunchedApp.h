// The fixture of the screenshot tests: the application launched as on the device (first start), an
// off-screen renderer made on first use, and the driver for reaching a screen.
#pragma once

#include "AppDelegate.h"
#include "board/HostNatives.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "driver/HostCommands.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "games/GameDriverCommands.h"
#include "host/Host.h"
#include "render/OffscreenRenderer.h"
#include "setup/SetupDriverCommands.h"
#include "support/EngineFixture.h"
#include "support/TestEnvironment.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace darts_test
{

// Pixels of the design rectangle (x0, y0)-(x1, y1), y up, close to the colour (r, g, b), in a picture at
// half the design size.
inline size_t pixelsNear(const render::OffscreenRenderer& r, float x0, float y0, float x1, float y1, int red, int green,
                         int blue)
{
    constexpr int kHalfHeight = 540;
    size_t n = 0;
    for (float y = y0; y < y1; y += 2)
        for (float x = x0; x < x1; x += 2)
        {
            SDL_Color c = r.pixel(static_cast<int>(x / 2), static_cast<int>(kHalfHeight - 1 - y / 2));
            n += std::abs(c.r - red) <= 12 && std::abs(c.g - green) <= 12 && std::abs(c.b - blue) <= 12;
        }
    return n;
}

class LaunchedApp : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        host::Host::instance().reset();
        // A device that has been set up: the first-start dialog stays away.
        engine::UserDefault::getInstance()->setBoolForKey("FirstStart", true);
        SqlUtil::init();
        SqlUtil::insertMaster("Anna", "");
        board::registerHostNatives();
        ASSERT_TRUE(app.launch());
        step(0.5);
    }
    void TearDown() override
    {
        renderer.reset();
        engine::FileUtils::getInstance()->setSearchResolutionsOrder({""});
        EngineTest::TearDown();
    }
    void runDriver(const std::string& script)
    {
        driver::Driver d;
        driver::registerHostCommands(d);
        registerGameDriverCommands(d);
        registerSetupDriverCommands(d);
        std::istringstream in(script);
        std::ostringstream out, err;
        ASSERT_EQ(d.runScript(in, out, err), 0) << err.str();
    }

    TempWritableDir dir;
    AppDelegate app;
    std::unique_ptr<render::OffscreenRenderer> renderer;
};

// Pictures of the running screens at half the design size, kept in screenshots/ of the build folder.
class ScreenshotApp : public LaunchedApp
{
protected:
    static constexpr int kWidth = 960, kHeight = 540; // one pixel is two design units

    render::OffscreenRenderer& shoot(const std::string& name)
    {
        if (!renderer)
            renderer = std::make_unique<render::OffscreenRenderer>(kWidth, kHeight);
        renderer->renderDirector();
        std::filesystem::create_directories("screenshots");
        std::string error;
        EXPECT_TRUE(renderer->savePng("screenshots/" + name + ".png", error)) << error;
        return *renderer;
    }
    // The pixel that shows design point (x, y), y up.
    SDL_Color at(float x, float y) const
    {
        return renderer->pixel(static_cast<int>(x / 2), static_cast<int>(kHeight - 1 - y / 2));
    }
    size_t coloursIn(float x0, float y0, float x1, float y1) const
    {
        std::set<uint32_t> colours;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2)
            {
                SDL_Color c = at(x, y);
                colours.insert((c.r << 16) | (c.g << 8) | c.b);
            }
        return colours.size();
    }
    static bool near(const SDL_Color& c, int r, int g, int b)
    {
        return std::abs(c.r - r) <= 12 && std::abs(c.g - g) <= 12 && std::abs(c.b - b) <= 12;
    }
};

} // namespace darts_test
