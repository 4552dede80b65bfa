#include "support/game/table_fixture.h"

namespace kage {

std::vector<std::string> TableTest::Complaints() const {
    std::vector<std::string> lines = mLog.Lines(LogLevel::Info);
    std::erase_if(lines, [](const std::string& line) { return line.ends_with(" is missing"); });
    return lines;
}

}  // namespace kage
