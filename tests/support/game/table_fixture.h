// A fixture for table classes. Their rows and marks are static and outlive a test: a test that loads a table puts it
// back, so that the tests of a program pass in any order and in one process.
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
    // What has been logged. A test supplies only the files that it is about, and the others log nothing.
    std::vector<std::string> Complaints() const;

    TableFiles mTables;
    LogCapture mLog;
};

}  // namespace kage
