// Panels ask for a missing interface effect again and again; the log hears of each path once an engine's life.
#pragma once

#include <string_view>

namespace kage {

// "GetPool Asset Is Null" and the path, the first time only.
void LogMissingTemplate(std::string_view path);

}  // namespace kage
