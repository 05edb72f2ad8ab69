// The engine's log: formatting, standard error output and capture hooks.
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>

namespace engine
{
namespace
{
bool gOutput = true;
// Null means that output goes to standard error.
FILE* gFile = nullptr;
// Ids count upwards, so a removed hook's id is not handed to the next one.
int gNextSink = 1;
// Built on first use, so logging works even during static initialisation. The map is ordered by
// id, so hooks run in the order they were added.
std::map<int, logging::Sink>& sinks()
{
    static std::map<int, logging::Sink> s;
    return s;
}
} // namespace

void log(const char* format, ...)
{
    char stackBuffer[512];
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args; a second pass needs its own copy.
    va_list copy;
    va_copy(copy, args);
    // n is the full length needed, without the terminator: 511 fits the buffer, 512 takes the
    // second pass. A negative n means a formatting error, and the raw format is logged.
    int n = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    std::string line;
    if (n < 0)
        line = format;
    else if (static_cast<size_t>(n) < sizeof stackBuffer)
        line.assign(stackBuffer, static_cast<size_t>(n));
    else
    {
        // One extra byte for the terminator, trimmed again below: 600 characters take 601 bytes,
        // then 600.
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(line.data(), line.size(), format, copy);
        line.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    if (gOutput)
    {
        FILE* out = gFile ? gFile : stderr;
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
        if (gFile)
            std::fflush(gFile); // a session ended by a signal keeps its last lines
    }
    if (!sinks().empty())
    {
        auto copySinks = sinks(); // a hook may remove itself
        for (auto& [id, sink] : copySinks)
            sink(line);
    }
}

namespace logging
{
void setOutputEnabled(bool enabled)
{
    gOutput = enabled;
}
bool isOutputEnabled()
{
    return gOutput;
}
bool setOutputFile(const std::string& path)
{
    FILE* file = nullptr;
    if (!path.empty())
    {
        // Opened before the old file is closed, so a failure leaves the current output in place.
        file = std::fopen(path.c_str(), "w");
        if (!file)
            return false;
    }
    if (gFile)
        std::fclose(gFile);
    gFile = file;
    return true;
}
int addSink(Sink sink)
{
    int id = gNextSink++;
    sinks()[id] = std::move(sink);
    return id;
}
void removeSink(int id)
{
    sinks().erase(id);
}
} // namespace logging

} // namespace engine
