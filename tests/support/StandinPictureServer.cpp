// The stand-in picture server as a child process for tests.
#include "support/StandinPictureServer.h"

#include "net/HttpControl.h"

namespace darts_test
{

std::string StandinPictureServer::control(const std::string& line) const
{
    std::string answer, error;
    if (!net::sendPictureControlLine(url(), line, answer, error))
        return "error " + error;
    return answer;
}

} // namespace darts_test
