// The engine's printf-style log, with a capture hook for tests and the driver.
#pragma once

#include <functional>
#include <string>

namespace engine
{

// Writes one line. Every line is formatted and handed to the capture hooks, even when output is off,
// so that switching output off for a benchmark does not change what the program computes.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace logging
{
using Sink = std::function<void(const std::string& line)>;

// Standard error output of log lines; on by default.
void setOutputEnabled(bool enabled);
bool isOutputEnabled();
// Sends the output to a file (emptied first) instead of standard error, each line written through at once;
// "" brings it back to standard error. False, and the output unchanged, when the file cannot be opened.
bool setOutputFile(const std::string& path);

// Adds a hook that sees every line; returns an id for removeSink.
int addSink(Sink sink);
void removeSink(int id);
} // namespace logging

} // namespace engine
