// A hostile game server floods the headless program with 1 MiB pushes for 5 s, while a script waits for
// the message behind the flood (`await in 9999`): the program's peak resident memory, how long after the
// flood's last message it answers the next driver command, and the size of its log.
#include "HeadlessProgram.h"
#include "support/HostileServer.h"
#include "support/WireFrames.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <signal.h>
#include <string>

namespace
{

constexpr size_t kPushBytes = 1u << 20;
constexpr auto kFlood = std::chrono::seconds(5);

// The way to the login screen, and a login that the hostile server answers.
const std::string kLogin = "online\nwait 0.5\ntap //Button_login\nwait 0.5\n"
                           "type //Account ann@x\ntype //Password pw\ntap //Button_login\n"
                           "await open\nawait in " +
                           std::to_string(wire::ActionId::Login) + "\nscene\n";

// SIGPIPE is ignored so that a write to a program that has died fails and ends in SkipWithError,
// instead of killing the benchmark process.
void BM_FloodOfMegabytePushes(benchmark::State& state)
{
    ::signal(SIGPIPE, SIG_IGN);
    const std::string dir = makeTemporaryDir("darts-flood");
    if (dir.empty())
    {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string logFile = dir + "/program.log";
    for (auto _ : state)
    {
        // Declared before the program, so it is destroyed after it: the program's destructor
        // closes its input and waits for its exit while the server still exists.
        darts_test::HostileServer server;
        server.setResponder(
            [](const std::string& frame)
            {
                std::vector<std::string> out;
                namespace frames = darts_test::frames;
                // The ampersands on both sides match the request as a whole field, not as the
                // start of a longer one; other frames get no answer.
                if (frame.find("&" + frames::request(wire::ActionId::Login) + "&") != std::string::npos)
                    out.push_back(frames::answer(darts_test::LoopbackServer::msgIdOf(frame), wire::ActionId::Login,
                                                 wire::ErrorCode::Success,
                                                 R"("UserID":7,"SessionID":"S","NickName":"Ann")"));
                return out;
            });
        HeadlessProgram program(dir, {"--server", server.url()}, logFile);
        std::string answer;
        // running() comes first because ask() uses both pipe streams unchecked. The script's final
        // `scene` supplies the single line that ask() reads.
        if (!program.running() || !program.ask(kLogin, answer))
        {
            state.SkipWithError("the headless program did not log in");
            break;
        }
        darts_test::HostileServer::Flood flood;
        flood.message = [](size_t n)
        { return darts_test::HostileServer::paddedMessage(1000000 + static_cast<long>(n), 3004, kPushBytes); };
        // A million pushes of 1 MiB are nearly 1 TiB, so the duration ends the flood, not this
        // count.
        flood.count = 1000000;
        flood.duration = kFlood;
        flood.last = R"({"ActionId":9999,"ErrorCode":0})";
        server.flood(flood);
        const bool answered = program.ask("await in 9999 600\nscene\n", answer);
        // Taken before waitFlooded, whose wait of up to a second would otherwise count as the
        // program's delay.
        const auto answeredAt = std::chrono::steady_clock::now();
        darts_test::HostileServer::Report report;
        if (!answered || !server.waitFlooded(report, std::chrono::seconds(1)))
        {
            state.SkipWithError("the program did not reach the message behind the flood");
            break;
        }
        // Read while the program still runs, since its /proc entry goes once it has been waited
        // for. VmHWM is in kilobytes: 204800 gives 200.
        state.counters["peak_rss_mb"] = static_cast<double>(statusKb(program.pid(), "VmHWM")) / 1024.0;
        state.counters["pushes"] = static_cast<double>(report.sent);
        state.counters["answer_after_flood_ms"] =
            std::chrono::duration<double, std::milli>(answeredAt - report.ended).count();
        std::error_code ec;
        state.counters["log_mb"] = static_cast<double>(std::filesystem::file_size(logFile, ec)) / (1024.0 * 1024.0);
    }
    std::error_code ec;
    // The loop's scope has closed, so the program has exited and no longer writes its log here.
    std::filesystem::remove_all(dir, ec);
}
// One pass, because each pass floods for seconds and overwrites the counters of the one before.
BENCHMARK(BM_FloodOfMegabytePushes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
