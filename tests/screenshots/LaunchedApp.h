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

#include <memory>
#include <sstream>
#include <string>

namespace darts_test
{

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
