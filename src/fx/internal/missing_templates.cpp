/*
 * Logs each missing template path once by remembering it in a set, which is emptied at engine
 * shutdown so that the next run reports it again.
 */
#include "fx/internal/missing_templates.h"

#include <set>
#include <string>

#include "common/log_manager.h"
#include "engine/core/engine.h"

namespace kage {
namespace {

std::set<std::string, std::less<>> gReported;
const FrameSystem gForget(FramePhase::Shutdown, [] { gReported.clear(); });

}  // namespace

void LogMissingTemplate(std::string_view path) {
    if (gReported.contains(path)) return;
    gReported.emplace(path);
    LogManager::LogError("GetPool Asset Is Null ", path);
}

}  // namespace kage
