// The stand-in game server as a child process for tests: started on a free port, spoken to by control
// lines, stopped when the object goes.
#pragma once

#include <string>
#include <sys/types.h>

namespace darts_test
{

// A stand-in server program as a child process on a free port, stopped when the object goes.
class ServerProcess
{
public:
    // Starts `program` with "--port 0" and reads the port it prints; `port()` is 0 when that failed.
    explicit ServerProcess(const char* program);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool ok() const { return port_ != 0; }
    unsigned short port() const { return port_; }
    const std::string& startError() const { return error_; }

private:
    pid_t pid_ = -1;
    unsigned short port_ = 0;
    std::string error_;
};

class StandinServer : public ServerProcess
{
public:
    // Starts the built server on port 0 and reads the port it prints; `ok()` says whether that worked.
    StandinServer() : ServerProcess(DARTS_GAME_SERVER) {}

    std::string url() const { return "ws://127.0.0.1:" + std::to_string(port()); }

    // One control line; the server's answer, or "error " and why the line did not get through.
    std::string control(const std::string& line) const;
};

} // namespace darts_test
