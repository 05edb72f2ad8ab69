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
int gNextSink = 1;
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
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    std::string line;
    if (n < 0)
        line = format;
    else if (static_cast<size_t>(n) < sizeof stackBuffer)
        line.assign(stackBuffer, static_cast<size_t>(n));
    else
    {
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(line.data(), line.size(), format, copy);
        line.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    if (gOutput)
    {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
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
