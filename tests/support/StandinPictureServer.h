// The stand-in picture server as a child process for tests: started on a free port, spoken to by control
// lines, stopped when the object goes.
#pragma once

#include "support/StandinServer.h"

#include <string>

namespace darts_test
{

class StandinPictureServer : public ServerProcess
{
public:
    StandinPictureServer() : ServerProcess(DARTS_PICTURE_SERVER) {}

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port()); }

    // One control line; the server's answer, or "error " and why the line did not get through.
    std::string control(const std::string& line) const;
};

} // namespace darts_test
