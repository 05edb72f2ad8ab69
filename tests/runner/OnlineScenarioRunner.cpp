// Runs an online driver scenario: both stand-in servers on free ports, the scenario's setup lines sent to
// them, then one or more `darts --headless` processes at once against the same servers, each with its own
// writable directory, its standard output kept for the comparison with what is expected.
//
//   online_scenario_runner --darts PROGRAM --dir FOLDER --work FOLDER [--setup FILE] --run NAME SCRIPT ...
//
// Everything runs in the scenario's folder, so that files named in the setup and the scripts are found
// beside them. NAME's output goes to WORK/NAME.out, its log to WORK/NAME.err, its data to WORK/NAME/.
#include "support/StandinPictureServer.h"
#include "support/StandinServer.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

struct Run
{
    std::string name;
    std::string script;
    pid_t pid = -1;
    int status = -1;
};

// How long all the programs together may take before they are stopped.
constexpr int kLimitSeconds = 120;

std::string lastPart(const std::string& path, size_t bytes)
{
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    return text.size() > bytes ? "..." + text.substr(text.size() - bytes) : text;
}

// Sends each setup line ("server LINE" or "picture-server LINE") to its server; false with the line and
// the answer when a line was not taken.
bool runSetup(const std::string& file, const darts_test::StandinServer& game,
              const darts_test::StandinPictureServer& pictures)
{
    std::ifstream in(file);
    if (!in)
    {
        std::cerr << "cannot read the setup " << file << '\n';
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        ++number;
        size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        line = line.substr(start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        std::string answer;
        if (line.rfind("server ", 0) == 0)
            answer = game.control(line.substr(7));
        else if (line.rfind("picture-server ", 0) == 0)
            answer = pictures.control(line.substr(15));
        else
        {
            std::cerr << file << ":" << number << ": not a server or picture-server line: " << line << '\n';
            return false;
        }
        if (answer.rfind("ok", 0) != 0)
        {
            std::cerr << file << ":" << number << ": " << line << "\n  answered: " << answer << '\n';
            return false;
        }
    }
    return true;
}

pid_t start(const std::string& darts, const Run& run, const std::string& work, const std::string& gameUrl,
            const std::string& pictureUrl)
{
    const std::string data = work + "/" + run.name;
    std::filesystem::create_directories(data);
    const std::string out = work + "/" + run.name + ".out", err = work + "/" + run.name + ".err";
    pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (o < 0 || e < 0)
        ::_exit(126);
    ::dup2(o, STDOUT_FILENO);
    ::dup2(e, STDERR_FILENO);
    ::execl(darts.c_str(), darts.c_str(), "--headless", "--script", run.script.c_str(), "--data", data.c_str(),
            "--server", gameUrl.c_str(), "--pictures", pictureUrl.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

int usage()
{
    std::cerr << "usage: online_scenario_runner --darts PROGRAM --dir FOLDER --work FOLDER [--setup FILE] "
                 "--run NAME SCRIPT [--run NAME SCRIPT ...]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string darts, dir, work, setup;
    std::vector<Run> runs;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        auto has = [&](int n) { return i + n < argc; };
        if (a == "--darts" && has(1))
            darts = argv[++i];
        else if (a == "--dir" && has(1))
            dir = argv[++i];
        else if (a == "--work" && has(1))
            work = argv[++i];
        else if (a == "--setup" && has(1))
            setup = argv[++i];
        else if (a == "--run" && has(2))
        {
            Run run;
            run.name = argv[++i];
            run.script = argv[++i];
            runs.push_back(run);
        }
        else
            return usage();
    }
    if (darts.empty() || dir.empty() || work.empty() || runs.empty())
        return usage();
    darts = std::filesystem::absolute(darts).string();
    work = std::filesystem::absolute(work).string();
    if (!setup.empty())
        setup = std::filesystem::absolute(setup).string();
    for (Run& run : runs)
        run.script = std::filesystem::absolute(run.script).string();
    std::filesystem::create_directories(work);
    if (::chdir(dir.c_str()) != 0)
    {
        std::cerr << "cannot enter " << dir << '\n';
        return 2;
    }

    darts_test::StandinServer game;
    darts_test::StandinPictureServer pictures;
    if (!game.ok() || !pictures.ok())
    {
        std::cerr << "the stand-in servers did not start: " << game.startError() << ' ' << pictures.startError()
                  << '\n';
        return 1;
    }
    if (!setup.empty() && !runSetup(setup, game, pictures))
        return 1;

    for (Run& run : runs)
        run.pid = start(darts, run, work, game.url(), pictures.url());

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kLimitSeconds);
    size_t left = runs.size();
    while (left > 0 && std::chrono::steady_clock::now() < deadline)
    {
        for (Run& run : runs)
        {
            if (run.pid <= 0 || run.status != -1)
                continue;
            int status = 0;
            if (::waitpid(run.pid, &status, WNOHANG) == run.pid)
            {
                run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                --left;
            }
        }
        if (left > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    int rc = 0;
    for (Run& run : runs)
    {
        if (run.status == -1 && run.pid > 0)
        {
            ::kill(run.pid, SIGKILL);
            ::waitpid(run.pid, nullptr, 0);
            std::cerr << run.name << ": stopped after " << kLimitSeconds << " s\n";
            rc = 1;
        }
        else if (run.status != 0)
        {
            std::cerr << run.name << ": darts exited with " << run.status << '\n';
            rc = 1;
        }
        else
            continue;
        std::cerr << "--- " << run.name << " stdout\n"
                  << lastPart(work + "/" + run.name + ".out", 4000) << "\n--- " << run.name << " stderr (last part)\n"
                  << lastPart(work + "/" + run.name + ".err", 4000) << '\n';
    }
    return rc;
}
