#include "fx/internal/missing_templates.h"

#include <set>
#include <string>

#include "app/core/log_manager.h"

namespace kage {

void LogMissingTemplate(std::string_view path) {
    static std::set<std::string, std::less<>> reported;
    if (reported.contains(path)) return;
    reported.emplace(path);
    LogManager::LogError("GetPool Asset Is Null ", path);
}

}  // namespace kage
