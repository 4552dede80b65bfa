// The documents that name the downloadable files, each with its MD5 and size.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // Its folder on the server. Only the background downloaders' lists give one.
    std::string path{};
};

using OnlineAssetData = VersionAssetData;

// By name, in the order of the document.
using VersionIndex = Map<std::string, Shared<VersionAssetData>>;

struct NO_SCRIPT VersionList {
    // Nothing if the text is no version list. Of two entries of one name the first counts. An entry whose file would
    // lie outside the store is logged and dropped.
    static std::optional<VersionList> Parse(std::string_view text);

    // Nothing if the file is missing, or is damaged, which is logged.
    static std::optional<VersionList> Read(const std::string& file);

    enum class Form { Plain, Unversioned, WithFolders };
    std::string ToText(Form form) const;

    // The entries that `held` lacks or has with another MD5, in this list's order.
    List<Shared<VersionAssetData>> MissingFrom(const VersionList& held) const;

    std::string version;
    VersionIndex entries{};
    // Some entry was dropped for its path.
    bool hasRefusedEntries = false;
};

// Two to four whole numbers with dots between them. As lists they compare rightly: 1.2 is lower than 1.2.0.
std::optional<std::vector<int>> ParseVersion(std::string_view text);

}  // namespace kage
