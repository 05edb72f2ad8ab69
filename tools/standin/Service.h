// A stand-in server as its program sees it, and the program around it (its --port option, the port on the
// first line of standard output, serving until a signal). No Asio here: the programs' mains include it.
#pragma once

#include <functional>
#include <memory>

namespace standin
{

// A server the program runs.
class Service
{
public:
    virtual ~Service() = default;
    virtual unsigned short port() const = 0;
    virtual void run() = 0;
};

// The body of a server program's main: "--port N" (default `defaultPort`; 0 takes a free port).
int serveMain(int argc, char** argv, const char* program, const char* scheme, long defaultPort,
              const std::function<std::unique_ptr<Service>(unsigned short port)>& make);

} // namespace standin
