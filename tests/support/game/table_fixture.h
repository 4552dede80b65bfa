// A fixture for table classes. Their rows are static, which is safe because every test has a process to itself.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"
#include "support/game/table_files.h"

namespace kage {

class TableTest : public EngineTest {
protected:
    // What has been logged, except about missing files: a test supplies only those that it is about.
    std::vector<std::string> Complaints() const;

    TableFiles mTables;
    LogCapture mLog;
};

}  // namespace kage
