/*
 * Strips schemes from a location and maps the archive's asset folder onto the packaged folder.
 */
#include "engine/assets/location.h"

#include "base/text.h"
#include "engine/core/folders.h"

namespace kage {

std::string PathOfLocation(std::string_view location) {
    constexpr std::string_view kInsidePackage = "!/assets";

    for (const std::string_view scheme : {"jar:", "file://"}) {
        if (EqualsIgnoreCase(location.substr(0, scheme.size()), scheme)) location.remove_prefix(scheme.size());
    }
    const std::string packaged = Folders::Packaged();
    if (location.starts_with(packaged) && location.substr(packaged.size()).starts_with(kInsidePackage)) {
        return packaged + std::string(location.substr(packaged.size() + kInsidePackage.size()));
    }
    return std::string(location);
}

}  // namespace kage
