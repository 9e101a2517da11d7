// The engine's log: levelled lines to stderr, with a replaceable sink for tests.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log final {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);
    // Replaces the sink (empty restores stderr); returns the previous one.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);

    template <class... Args> static void Debug(const Args&... args) { Emit(LogLevel::Debug, args...); }
    template <class... Args> static void Info(const Args&... args) { Emit(LogLevel::Info, args...); }
    template <class... Args> static void Warn(const Args&... args) { Emit(LogLevel::Warning, args...); }
    template <class... Args> static void Error(const Args&... args) { Emit(LogLevel::Error, args...); }

private:
    template <class... Args> static void Emit(LogLevel level, const Args&... args)
    {
        std::ostringstream line;
        (line << ... << args);
        Write(level, line.str());
    }
};

} // namespace engine
