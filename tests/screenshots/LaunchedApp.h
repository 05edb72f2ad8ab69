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
#include "support/EngineFixture.h"
#include "support/TestEnvironment.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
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
        std::istringstream in(script);
        std::ostringstream out, err;
        ASSERT_EQ(d.runScript(in, out, err), 0) << err.str();
    }

    TempWritableDir dir;
    AppDelegate app;
    std::unique_ptr<render::OffscreenRenderer> renderer;
};

} // namespace darts_test
