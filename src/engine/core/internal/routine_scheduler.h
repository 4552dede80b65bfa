// How the engine and components drive the routines that are waiting.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/routine.h"

namespace kage {

void ResumeRoutines(detail::ResumePoint point);
// Stops the routines of `owner`: all, or those of one name.
void StopRoutinesOf(TrackedId owner, std::optional<std::string_view> name = std::nullopt);
void StopEveryRoutine();

}  // namespace kage
