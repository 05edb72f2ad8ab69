// What the benchmarks of real screens share: the log's output off, the built resources, a temporary
// writable directory with a fresh database, the host's simulated board, the animations loaded at start-up,
// and frames of the virtual clock.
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

namespace darts_bench
{

class ScreenBench
{
public:
    ScreenBench()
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
    ~ScreenBench()
    {
        engine::Director::reset();
        host::Host::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        engine::logging::setOutputEnabled(true);
    }
    ScreenBench(const ScreenBench&) = delete;
    ScreenBench& operator=(const ScreenBench&) = delete;

    // Runs `scene`, in place of the running one if there is one, and lets it enter and its transition end.
    static void show(engine::Scene* scene)
    {
        auto* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        frames(3);
        forget();
    }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine::Director::getInstance()->tick(kFrame);
    }
    // What the host and the sound engine recorded, forgotten between measurements.
    static void forget()
    {
        host::Host::instance().clearCalls();
        host::Host::instance().clearBoardCommands();
        engine::SoundEngine::getInstance()->takePlays();
    }

    static constexpr double kFrame = 1.0 / 60.0;

private:
    std::string dir_;
};

} // namespace darts_bench
