// Collects what is logged while it lives, in place of printing it.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace kage {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // The lines at `least` or above.
    std::vector<std::string> Lines(LogLevel least = LogLevel::Debug) const;
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mMutex;
    std::vector<std::pair<LogLevel, std::string>> mLines;
    Log::Sink mPrevious;
};

}  // namespace kage
