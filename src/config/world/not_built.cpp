/*
 * Gives two lookups bodies that run NOT_BUILT and otherwise return an empty result, whatever the
 * argument.
 */
#include "base/not_built.h"

#include "config/world/captions_data.h"
#include "config/world/un_lock_data.h"

namespace kage {

std::optional<std::string> CaptionsData::GetItemText(std::string_view) {
    NOT_BUILT();
    return std::nullopt;
}

Shared<UnLockItemData> UnLockData::GetUnLockItemDataByUnLockId(int) {
    NOT_BUILT();
    return nullptr;
}

}  // namespace kage
