// Layout loading speed: the largest committed layout (chosen by file size at run time), plain and sized to
// the screen with the layout pass. Target: under 1 ms a load.
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "ui/LayoutLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace
{
// The name the code would load ("X.csb") of the largest layout file, or "" when there is none.
std::string largestLayout()
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(DARTS_RESOURCES) / "layouts";
    std::string best;
    std::uintmax_t bestSize = 0;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return best;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".json" ||
            entry.path().filename() == "layout.schema.json")
            continue;
        if (entry.file_size() > bestSize)
        {
            bestSize = entry.file_size();
            best = fs::relative(entry.path(), dir).replace_extension(".csb").string();
        }
    }
    return best;
}

template <engine::Node* (*Load)(const std::string&)>
void loadLayout(benchmark::State& state)
{
    engine::logging::setOutputEnabled(false);
    engine::FileUtils::getInstance()->setResourceRoot(DARTS_RESOURCES);
    engine::Director::getInstance();
    const std::string name = largestLayout();
    if (name.empty())
    {
        state.SkipWithError("no layout files below the resource root");
        return;
    }
    state.SetLabel(name);
    Load(name); // the pictures' headers are read once, as in the program
    engine::ReleasePool::instance().drain();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Load(name));
        engine::ReleasePool::instance().drain();
    }
}
} // namespace

BENCHMARK_TEMPLATE(loadLayout, &engine::ui::LayoutLoader::load)
    ->Name("LayoutLoad/largest")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(loadLayout, &engine::ui::LayoutLoader::loadSized)
    ->Name("LayoutLoadSized/largest")
    ->Unit(benchmark::kMicrosecond);
