/*
 * Answers by linear search whether a name is in `kAll`.
 */
#include "screens/main/storage_act_name.h"

#include <algorithm>

namespace kage {

bool StorageActName::IsKnown(std::string_view name) { return std::find(kAll.begin(), kAll.end(), name) != kAll.end(); }

}  // namespace kage
