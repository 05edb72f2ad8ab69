// A long session: 1,000 whole two-player 301 games played "again" after "again" through the headless
// program, alternately by the results screen's again button and by the board's change button. The
// program's peak and resident memory are read from its /proc status after 100 and after 1,000 games;
// what a session keeps per game shows as the growth between the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

// Kilobytes of a "Vm...:" line of /proc/PID/status; -1 when it cannot be read.
long statusKb(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

class HeadlessProgram
{
public:
    explicit HeadlessProgram(const std::string& dataDir)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0)
        {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
            (void)quiet;
            ::close(toChild[1]);
            ::close(fromChild[0]);
            ::execl(DARTS_EXECUTABLE, DARTS_EXECUTABLE, "--headless", "--script", "-", "--data", dataDir.c_str(),
                    "--resources", DARTS_RESOURCES, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = ::fdopen(toChild[1], "w");
        out_ = ::fdopen(fromChild[0], "r");
    }
    ~HeadlessProgram()
    {
        if (in_)
            std::fclose(in_);
        if (out_)
            std::fclose(out_);
        if (pid_ > 0)
        {
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    bool running() const { return pid_ > 0 && in_ && out_; }
    pid_t pid() const { return pid_; }

    // Sends the lines and waits for the one line of answer they end with.
    bool ask(const std::string& lines, std::string& answer)
    {
        if (std::fputs(lines.c_str(), in_) < 0 || std::fflush(in_) != 0)
            return false;
        char buffer[256];
        if (!std::fgets(buffer, sizeof buffer, out_))
            return false;
        answer = buffer;
        if (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        return true;
    }

private:
    pid_t pid_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

void BM_Soak301AgainAfterAgain(benchmark::State& state)
{
    ::signal(SIGPIPE, SIG_IGN);
    std::string pattern = (std::filesystem::temp_directory_path() / "darts-soak-XXXXXX").string();
    const std::string dir = ::mkdtemp(pattern.data()) ? pattern : std::string();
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
