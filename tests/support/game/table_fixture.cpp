/*
 * Asks the log capture for its lines at each call.
 */
#include "support/game/table_fixture.h"

namespace kage {

std::vector<std::string> TableTest::Complaints() const { return mLog.Lines(LogLevel::Info); }

}  // namespace kage
