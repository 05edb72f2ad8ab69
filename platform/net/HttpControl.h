// One control line to the stand-in picture server, as the body of "POST /control", waiting for the
// answer: the driver's `picture-server` command and the tests use it.
#pragma once

#include <string>

namespace net
{

// `url` is "http://HOST:PORT" (a path after it is ignored).
bool sendPictureControlLine(const std::string& url, const std::string& line, std::string& answer, std::string& error,
                            double seconds = 10);

} // namespace net
