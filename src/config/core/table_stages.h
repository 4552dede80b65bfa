// The table classes of the two loading stages, in the order they load. They go by name, so that the core of the tables
// depends on none of their families; each class answers to its name through a StagedTable.
#pragma once

#include <span>
#include <string_view>

namespace kage {

std::span<const std::string_view> BaseStageTables();
std::span<const std::string_view> ExtendStageTables();

}  // namespace kage
