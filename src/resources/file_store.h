// Where downloadable files lie: in the data folder once they are patched, and otherwise among the packaged files.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"

namespace kage {

struct VersionAssetData;

// A location is a path, except that on Android a packaged one has "jar:file://" in front. See PathOfLocation.
struct NO_SCRIPT FileStore {
    std::string localRoot;
    std::string packagedRoot;

    std::string LocationOf(std::string_view relativePath) const;
    std::string LocationOf(std::string_view folder, std::string_view md5) const;
    // By its MD5, in the folder of its name.
    std::string LocationOf(const VersionAssetData& entry) const;
};

}  // namespace kage
