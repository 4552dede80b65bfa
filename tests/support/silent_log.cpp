// Stands in for the game's log, which would draw in the rest of the game, in the programs of cmake/sanitized.cmake.
#include "base/log.h"
#include "common/log_manager.h"

namespace kage {

// Lines are still put together, but only as debug lines, which are not printed.
bool LogManager::IsOn() { return true; }
void LogManager::Write(Channel, std::string_view text) { kage::Log::Debug("{}", text); }
void LogManager::LogException(const std::exception&) {}
void LogManager::LogException(std::string_view) {}

}  // namespace kage
