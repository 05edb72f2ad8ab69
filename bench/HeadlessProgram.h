// The headless program as a child process that benchmarks drive line by line (`--script -`), with its
// memory read from /proc.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Kilobytes of a "Vm...:" line of /proc/PID/status; -1 when it cannot be read.
inline long statusKb(pid_t pid, const std::string& field)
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

// A new directory under the temporary one, named after `stem`; empty when it cannot be made.
inline std::string makeTemporaryDir(const std::string& stem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

class HeadlessProgram
{
public:
    // `extra` options follow the data and resource directories; the log (standard error) goes to `logFile`,
    // or nowhere when it is empty.
    explicit HeadlessProgram(const std::string& dataDir, const std::vector<std::string>& extra = {},
                             const std::string& logFile = {})
    {
        std::vector<std::string> args = {DARTS_EXECUTABLE, "--headless", "--script",    "-",
                                         "--data",         dataDir,      "--resources", DARTS_RESOURCES};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0)
        {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            int log = ::open(logFile.empty() ? "/dev/null" : logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (log >= 0)
                ::dup2(log, 2);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            ::execv(argv[0], argv.data());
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
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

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
