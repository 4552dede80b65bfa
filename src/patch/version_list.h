// The documents that name the downloadable files, each with its MD5 and size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/map.h"
#include "base/shared.h"

namespace kage {

struct VersionAssetData {
    // A relative path, in which case and spaces count.
    std::string name;
    std::string md5;
    // Kilobytes.
    int size = 0;
};

// By name, in the order of the document.
using VersionIndex = Map<std::string, Shared<VersionAssetData>>;

struct NO_SCRIPT VersionList {
    // Nothing if the text is no version list. Of two entries of one name the first counts. An entry whose file would
    // lie outside the store is logged and dropped.
    static std::optional<VersionList> Parse(std::string_view text);

    std::string version;
    VersionIndex entries;
};

}  // namespace kage
