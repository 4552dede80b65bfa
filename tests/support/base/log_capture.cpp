/*
 * Swaps the log's sink for one that stores the lines and puts the former sink back at the end. A
 * mutex guards the lines, so threads may log while a test reads.
 */
#include "support/base/log_capture.h"

#include <algorithm>

namespace kage {

LogCapture::LogCapture() {
    mPrevious = Log::SetSink([this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(mMutex);
        mLines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(mPrevious)); }

std::vector<std::string> LogCapture::Lines(LogLevel least) const {
    const std::lock_guard lock(mMutex);
    std::vector<std::string> lines;
    for (const auto& [level, line] : mLines) {
        if (level >= least) lines.push_back(line);
    }
    return lines;
}

bool LogCapture::Contains(std::string_view text) const {
    // Lines locks the mutex and returns a copy; locking here as well would deadlock.
    return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

void LogCapture::Clear() {
    const std::lock_guard lock(mMutex);
    mLines.clear();
}

}  // namespace kage
