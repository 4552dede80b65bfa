// A fixture that collects the log.
#pragma once

#include <gmock/gmock.h>

#include "support/base/log_capture.h"

namespace kage {

class LoggedTest : public testing::Test {
protected:
    // Whether the text has been logged since the last call.
    bool Logged(std::string_view text) {
        const bool found = mLog.Contains(text);
        mLog.Clear();
        return found;
    }

    LogCapture mLog;
};

}  // namespace kage
