// The stand-in game server as a child process for tests.
#include "support/StandinServer.h"

#include "net/BlockingSocket.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace darts_test
{

namespace
{

// Waits up to `seconds` for the child to end; true when it has been reaped.
bool reap(pid_t pid, double seconds)
{
    // The steady clock keeps the limit right when the system time is changed.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline)
    {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // With WNOHANG the call gives 0 while the child still runs. ECHILD means there is no such
        // child left to wait for, which counts as ended.
        if (r == pid || (r < 0 && errno == ECHILD))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

// Nothing is thrown: a failure is left in `error_`, which the fixtures check through ok(). The
// child's standard output is the pipe through which it reports the port it got.
StandinServer::StandinServer()
{
    int out[2];
    if (::pipe(out) != 0)
    {
        error_ = "no pipe";
        return;
    }
    pid_ = ::fork();
    if (pid_ < 0)
    {
        error_ = "cannot fork";
        ::close(out[0]);
        ::close(out[1]);
        return;
    }
    if (pid_ == 0)
    {
        // The server must not outlive a test program that dies.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        // The server's error output is dropped unless DARTS_TEST_LOG is exactly "1".
        const char* keepLog = std::getenv("DARTS_TEST_LOG");
        if (!keepLog || std::strcmp(keepLog, "1") != 0)
        {
            int devNull = ::open("/dev/null", O_WRONLY);
            if (devNull >= 0)
                ::dup2(devNull, STDERR_FILENO);
        }
        ::execl(DARTS_GAME_SERVER, DARTS_GAME_SERVER, "--port", "0", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // The port is the first line of the server's standard output.
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
    {
        pollfd p{out[0], POLLIN, 0};
        // Waits in steps of 100 ms, so that a silent server cannot hold the loop much past its
        // deadline.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buf[64];
        ssize_t n = ::read(out[0], buf, sizeof buf);
        // A read of 0 means the server ended before finishing the line. It is seen only because
        // the parent has closed its own copy of the write end.
        if (n <= 0)
            break;
        line.append(buf, static_cast<size_t>(n));
    }
    ::close(out[0]);
    unsigned long port = std::strtoul(line.c_str(), nullptr, 10);
    // The newline is required because a read may stop inside the number: "401" could be the start
    // of "40123". Text without a number parses as 0 and is refused. `pid_` stays set, so the
    // destructor still stops the child.
    if (line.find('\n') == std::string::npos || port == 0 || port > 65535)
        error_ = "the server printed no port (" + std::string(DARTS_GAME_SERVER) + ")";
    else
        port_ = static_cast<unsigned short>(port);
}

StandinServer::~StandinServer()
{
    // Without a child there must be no kill(), which takes 0 or a negative id as a whole group of
    // processes.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    if (!reap(pid_, 5))
    {
        ::kill(pid_, SIGKILL);
        reap(pid_, 5);
    }
}

std::string StandinServer::control(const std::string& line) const
{
    std::string answer, error;
    if (!net::sendControlLine(url(), line, answer, error))
        return "error " + error;
    return answer;
}

} // namespace darts_test
