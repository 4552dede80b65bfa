#include "base/not_built.h"

#include "config/world/captions_data.h"

namespace kage {

std::optional<std::string> CaptionsData::GetItemText(std::string_view) {
    NOT_BUILT();
    return std::nullopt;
}

}  // namespace kage
