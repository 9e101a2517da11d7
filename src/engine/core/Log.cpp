// The engine's log.
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// Sends each line either to the installed sink or to stderr, with one mutex guarding the sink, the
// minimum level and the output.
std::mutex g_logMutex;
Log::Sink g_sink;
LogLevel g_minimum = LogLevel::Info;

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void Log::Write(LogLevel level, std::string_view line)
{
    std::lock_guard lock(g_logMutex);
    if (g_sink) {
        // Called with the lock held and before the level check: a sink receives Debug lines too,
        // and must not log itself.
        g_sink(level, line);
        return;
    }
    if (level < g_minimum) {
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "tarvo %s: %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard lock(g_logMutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level)
{
    std::lock_guard lock(g_logMutex);
    g_minimum = level;
}

} // namespace engine
