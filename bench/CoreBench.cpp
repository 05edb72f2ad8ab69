// Benchmarks of the core helpers: decoding one board message, and appending a rating to the history of
// one player in a database of a hundred guests.
#include "core/MyUtility.h"
#include "core/SqlUtil.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
void BM_DecodeScoreHit(benchmark::State& state)
{
    engine::logging::setOutputEnabled(false);
    // The outer bull is the last hit pattern tried, so nearly the whole table is compared.
    unsigned char message[16] = {0x06, 0x02, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41};
    for (auto _ : state)
    {
        std::vector<int> r = MyUtility::decodeScore(message, 16);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecodeScoreHit);

void BM_DecodeScoreNoMatch(benchmark::State& state)
{
    engine::logging::setOutputEnabled(false);
    unsigned char message[16] = {0x06, 0x02, 0xff, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
    for (auto _ : state)
    {
        std::vector<int> r = MyUtility::decodeScore(message, 16);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecodeScoreNoMatch);

void BM_SavePPDbyNameHundredGuests(benchmark::State& state)
{
    engine::logging::setOutputEnabled(false);
    std::string dir = (std::filesystem::temp_directory_path() / "darts-bench-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr)
    {
        state.SkipWithError("cannot make a temporary directory");
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string previous = files->getWritablePath();
    files->setWritablePath(dir);
    SqlUtil::init();
    for (int i = 0; i < 100; ++i)
    {
        const std::string name = "Player" + std::to_string(i);
        SqlUtil::insertGuest(name, "/pics/" + name + ".png");
        SqlUtil::savePPDbyName(20.0f + static_cast<float>(i % 10), name);
    }
    float value = 25.0f;
    for (auto _ : state)
    {
        SqlUtil::savePPDbyName(value, "Player50");
        value += 0.25f;
    }
    files->setWritablePath(previous);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SavePPDbyNameHundredGuests)->Unit(benchmark::kMicrosecond);
} // namespace
