// What a benchmark of a real game screen needs around it, headless: log output off, the built resources,
// a fresh writable directory with its database, the host's simulated board, and the start-up animations.
#pragma once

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

namespace bench_support
{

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

private:
    std::string dir_;
};

} // namespace bench_support
