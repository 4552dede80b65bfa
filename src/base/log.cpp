#include "base/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace kage {
namespace {

void Print(LogLevel level, std::string_view line) {
    static const bool showDebug = std::getenv("KAGE_LOG_DEBUG") != nullptr;
    static constexpr std::string_view kPrefixes[] = {"debug: ", "", "warning: ", "error: "};
    if (level == LogLevel::Debug && !showDebug) return;
    const std::string text = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

struct Output {
    std::recursive_mutex mutex;
    Log::Sink sink = Print;
};

// Never destroyed: the destructors of other statics may still log.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(TheOutput().mutex);
    if (TheOutput().sink) TheOutput().sink(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(TheOutput().mutex);
    return std::exchange(TheOutput().sink, std::move(sink));
}

}  // namespace kage
