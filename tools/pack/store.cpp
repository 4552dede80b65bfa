/*
 * Decides where a downloadable file is stored and writes the two XML texts about them: the version
 * list, with digests and sizes, and the manifest of what each bundle needs.
 */
#include "pack/store.h"

#include "base/hash.h"
#include "base/text.h"
#include "base/xml.h"
#include "engine/assets/asset_path.h"

namespace kage::pack {

// The bytes 0A 1F come out as "A1F", so the length varies and is at most 32.
std::string StoreMd5(ByteView content) { return fmt::format("{:X}", fmt::join(Digest(HashKind::Md5, content), "")); }

// The folder itself must contain "Video/": "Video/intro/a.mp4" counts, while "Video/a.mp4" lies in
// "Video" and does not.
bool IsStoredByName(std::string_view name) { return Contains(FolderOf(name), "Video/"); }

std::string StorePath(std::string_view name, ByteView content) {
    if (IsStoredByName(name)) return std::string(name);
    return FolderOf(name).empty() ? StoreMd5(content) : fmt::format("{}/{}", FolderOf(name), StoreMd5(content));
}

std::string WriteVersionList(std::string_view version, const Files& files) {
    std::string list = fmt::format("<root version=\"{}\">\n", version);
    for (const auto& [name, content] : files) {
        // Rounded up: 1 byte and 1024 bytes both give 1, 1025 give 2, and an empty file gives 0.
        const size_t kilobytes = (content.size() + 1023) / 1024;
        list += fmt::format("  <as n=\"{}\" m=\"{}\" s=\"{}\"/>\n", name, StoreMd5(content), kilobytes);
    }
    return list + "</root>\n";
}

std::set<std::string> AllDependencies(const Dependencies& direct, const std::string& name) {
    std::set<std::string> found;
    for (std::vector<std::string> open{name}; !open.empty();) {
        // A name without an entry is kept in the result but leads no further.
        const auto entry = direct.find(open.back());
        open.pop_back();
        if (entry == direct.end()) continue;
        for (const std::string& needed : entry->second) {
            // Only names seen for the first time are followed, which ends the walk in a cycle.
            if (needed != name && found.insert(needed).second) open.push_back(needed);
        }
    }
    return found;
}

std::string WriteManifest(const Dependencies& direct) {
    XmlElement root{.name = "root"};
    for (const auto& [name, needed] : direct) {
        XmlElement& bundle = root.AddChild("assetbundle").SetAttribute("name", name);
        for (const std::string& other : AllDependencies(direct, name)) {
            bundle.AddChild("dependency").SetAttribute("name", other);
        }
    }
    return root.ToDocument();
}

}  // namespace kage::pack
