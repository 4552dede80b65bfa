// The process's log. Any thread may write to it. Lines go to standard error unless a sink takes them; debug lines only
// when KAGE_LOG_DEBUG is set in the environment.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "base/annotations.h"

namespace kage {

enum class LogLevel { Debug, Info, Warning, Error };

class NO_SCRIPT Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);
    // Returns the sink that was in force, which the new one may pass lines on to.
    static Sink SetSink(Sink sink);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

}  // namespace kage
