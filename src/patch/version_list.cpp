#include "patch/version_list.h"

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/xml.h"

namespace kage {
namespace {

// A file is stored under its name, or under its MD5 in the folder of its name.
bool StaysInStore(const VersionAssetData& entry) {
    const std::filesystem::path store = "/store";
    return JoinInside(store, entry.name) && JoinInside(store, entry.md5) &&
           entry.md5.find_first_of("/\\") == entry.md5.npos;
}

}  // namespace

std::optional<VersionList> VersionList::Parse(std::string_view text) {
    const std::optional<XmlElement> root = XmlElement::Parse(text);
    if (!root || root->name != "root") return std::nullopt;

    VersionList list{.version = root->GetAttribute("version")};
    for (const XmlElement* element : root->Children("as")) {
        const std::optional<int> size = TryParseInt(element->GetAttribute("s"));
        if (!size) return std::nullopt;
        const VersionAssetData entry{element->GetAttribute("n"), element->GetAttribute("m"), *size};
        if (StaysInStore(entry)) {
            list.entries.TryAdd(entry.name, MakeShared<VersionAssetData>(entry));
        } else {
            Log::Error("a version list names a file outside the store: n=\"{}\" m=\"{}\"", entry.name, entry.md5);
        }
    }
    return list;
}

}  // namespace kage
