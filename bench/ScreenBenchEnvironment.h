// What the benchmarks of real game screens share: headless, log output off, the generated resources, a
// scratch writable folder with a fresh database, the host's simulated board and the animations loaded at
// start-up; frames of 1/60 s; and forgetting what the host and the sound engine recorded.
#pragma once

#include "audio/SoundEngine.h"
#include "board/HostNatives.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "host/Host.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class ScreenBenchEnvironment
{
public:
    ScreenBenchEnvironment()
    {
        engine::logging::setOutputEnabled(false);
        auto* files = engine::FileUtils::getInstance();
        files->setResourceRoot(DARTS_RESOURCES);
        std::string pattern = (std::filesystem::temp_directory_path() / "darts-bench-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        files->setWritablePath(dir_);
        engine::UserDefault::getInstance()->reload();
        engine::Director::reset();
        host::Host::instance().reset();
        board::registerHostNatives();
        SqlUtil::init();
        MyResources::loadBtnAnimation();
        MyResources::loadBullAnimation();
    }
    ~ScreenBenchEnvironment()
    {
        engine::Director::reset();
        host::Host::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        engine::logging::setOutputEnabled(true);
    }
    ScreenBenchEnvironment(const ScreenBenchEnvironment&) = delete;
    ScreenBenchEnvironment& operator=(const ScreenBenchEnvironment&) = delete;

    // Runs `scene`, or puts it in place of the running one.
    static void show(engine::Scene* scene)
    {
        auto* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
    }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine::Director::getInstance()->tick(1.0 / 60.0);
    }
    // What the host and the sound engine recorded, forgotten between measurements.
    static void forget()
    {
        host::Host::instance().clearCalls();
        host::Host::instance().clearBoardCommands();
        engine::SoundEngine::getInstance()->takePlays();
    }

private:
    std::string dir_;
};
