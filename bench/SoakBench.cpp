// A long session: 1,000 whole two-player 301 games played "again" after "again" through the headless
// program, alternately by the results screen's again button and by the board's change button. The
// program's peak and resident memory are read from its /proc status after 100 and after 1,000 games;
// what a session keeps per game shows as the growth between the two.
#include "HeadlessProgram.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <signal.h>
#include <string>

namespace
{

constexpr int kFirstLook = 100;
constexpr int kGames = 1000;

// One game from its start screen to the results: Anna ends on her second turn (open out), then the
// results screen opens; the last line answers with the running screen's name.
constexpr const char* kGame = "wait 2.1\n"
                              "dart T20\ndart T20\ndart T20\nchange\nwait 2.1\n"
                              "dart T20\ndart T20\ndart T20\nchange\nwait 2.1\n"
                              "dart T20\ndart T20\ndart S1\nwait 2.1\n"
                              "scene\n";

void BM_Soak301AgainAfterAgain(benchmark::State& state)
{
    ::signal(SIGPIPE, SIG_IGN);
    const std::string dir = makeTemporaryDir("darts-soak");
    if (dir.empty())
    {
        state.SkipWithError("no temporary directory");
        return;
    }
    for (auto _ : state)
    {
        HeadlessProgram program(dir);
        std::string answer;
        if (!program.running() || !program.ask("start 301 Anna Ben\nconnect on\nwait 3.0\nscene\n", answer))
        {
            state.SkipWithError("the headless program did not start");
            break;
        }
        long peakFirst = 0, residentFirst = 0;
        for (int game = 1; game <= kGames; ++game)
        {
            if (!program.ask(kGame, answer) || answer != "EndGameScene")
            {
                state.SkipWithError(("game " + std::to_string(game) + " did not end: " + answer).c_str());
                break;
            }
            if (game == kFirstLook)
            {
                peakFirst = statusKb(program.pid(), "VmHWM");
                residentFirst = statusKb(program.pid(), "VmRSS");
            }
            // Again: by the results screen's button, or by the board's change button.
            const char* again =
                game % 2 == 1 ? "tap Scene/Panel/Button_again\nwait 1.0\nscene\n" : "change\nwait 1.0\nscene\n";
            if (game < kGames && (!program.ask(again, answer) || answer != "GameOneScene"))
            {
                state.SkipWithError(("game " + std::to_string(game) + " did not start again: " + answer).c_str());
                break;
            }
        }
        const long peakLast = statusKb(program.pid(), "VmHWM");
        const long residentLast = statusKb(program.pid(), "VmRSS");
        state.counters["peak_kb_100"] = static_cast<double>(peakFirst);
        state.counters["peak_kb_1000"] = static_cast<double>(peakLast);
        state.counters["peak_growth_kb"] = static_cast<double>(peakLast - peakFirst);
        state.counters["rss_kb_100"] = static_cast<double>(residentFirst);
        state.counters["rss_kb_1000"] = static_cast<double>(residentLast);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Soak301AgainAfterAgain)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
