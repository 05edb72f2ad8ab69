// The stand-in game server as a child process for tests: started on a free port, spoken to by control
// lines, stopped when the object goes.
#pragma once

#include <string>
#include <sys/types.h>

namespace darts_test
{

class StandinServer
{
public:
    // Starts the built server on port 0 and reads the port it prints; `ok()` says whether that worked.
    StandinServer();
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    bool ok() const { return port_ != 0; }
    const std::string& startError() const { return error_; }
    unsigned short port() const { return port_; }
    std::string url() const { return "ws://127.0.0.1:" + std::to_string(port_); }

    // One control line; the server's answer, or "error " and why the line did not get through.
    std::string control(const std::string& line) const;

private:
    pid_t pid_ = -1;
    unsigned short port_ = 0;
    std::string error_;
};

} // namespace darts_test
