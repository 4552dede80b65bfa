/*
 * Reads a content folder into sets of files keyed by the path that will be asked for, running the
 * descriptions among them on the way. ReadContent loads the shared library first, then goes
 * through the source folders; plain files go straight to the Sorter, while descriptions pass
 * through ExpandOnce, which keeps results in the cache. The Sorter picks the set from the start of
 * the path and remembers the names taken so far across the sets.
 */
#include "pack/content.h"

#include "base/files.h"
#include "base/hash.h"
#include "base/json.h"
#include "base/text.h"
#include "pack/description.h"

namespace kage::pack {
namespace {

struct SourceFolder {
    std::string_view name;
    Files Content::*set;
    // Whether the folder's name is part of the paths in it.
    bool keepsName = false;
};

constexpr SourceFolder kSourceFolders[] = {
    {"tables/", &Content::tables},   {"scripts/", &Content::scripts},      {"assets/", &Content::assets},
    {"builtin/", &Content::builtIn}, {"scenes/", &Content::builtIn, true}, {"shaders/", &Content::builtIn, true},
    {"films/", &Content::films},
};

// These would break an address, a reference or the lists that name the file.
constexpr std::string_view kForbiddenInPaths = "\"'<>&#?%\\";

// Paths keep the folder name, as in lib/util.lua, because require and the Sorter look files up by
// it.
Files ReadFolder(const std::filesystem::path& root, std::string_view name, Problems& problems) {
    Files files;
    for (const std::filesystem::path& file : ListFiles(root / name, FolderDepth::All)) {
        const std::string path = file.lexically_relative(root).generic_string();
        // Skips hidden files and what lies in hidden folders, such as assets/.cache/a.png.
        if (Contains(path, "/.")) continue;
        if (std::optional<Bytes> content = ReadFile(file)) {
            files.emplace(path, std::move(*content));
        } else {
            problems.Add(path, "cannot be read");
        }
    }
    return files;
}

Files ExpandOnce(const std::string& path, ByteView source, const Files& library, OutputFolder& cache) {
    // The cache holds one run of bytes, so the files travel as a JSON object with base64 contents.
    // Fresh results take the same way back as remembered ones.
    const Bytes remembered = cache.Remember(DescriptionInputs(path, source, library), [&] {
        Json files = Json::Object();
        for (const auto& [name, content] : ExpandDescription(path, source, library)) files.Set(name, ToBase64(content));
        return ToBytes(files.Dump());
    });

    Files files;
    const Json parsed = Json::Parse(AsText(remembered)).value();
    for (const auto& [name, content] : parsed.Members()) files.emplace(name, FromBase64(content.AsText()).value());
    return files;
}

// Sorts files into the sets of a Content by the folder that they lie in.
class Sorter {
public:
    void Add(const std::string& path, Bytes file) {
        if (path.find_first_of(kForbiddenInPaths) != path.npos) {
            throw Error(fmt::format("{}: a path may hold none of {}", path, kForbiddenInPaths));
        }
        const auto holdsIt = [&](const SourceFolder& folder) { return path.starts_with(folder.name); };
        const SourceFolder* folder = std::ranges::find_if(kSourceFolders, holdsIt);
        if (folder == std::end(kSourceFolders)) throw Error(fmt::format("{} lies in no content folder", path));

        const std::string name = folder->keepsName ? path : path.substr(folder->name.size());
        // Names are compared in lower case and across the sets: after tables/Item.xml, the file
        // assets/item.xml is refused, as both come down to item.xml.
        const auto [other, isNew] = mSources.emplace(ToLower(name), path);
        if (!isNew) throw Error(fmt::format("{}: it cannot be told from {}", path, other->second));
        (content.*folder->set).emplace(name, std::move(file));
    }

    Content content;

private:
    std::map<std::string, std::string> mSources;
};

}  // namespace

Content ReadContent(const std::filesystem::path& folder, OutputFolder& cache, Problems& problems) {
    if (!FolderExists(folder)) problems.Add(folder.string(), "there is no such folder");
    const Files library = ReadFolder(folder, "lib", problems);

    Sorter sorter;
    for (const SourceFolder& source : kSourceFolders) {
        for (auto& [path, file] : ReadFolder(folder, source.name, problems)) {
            problems.Guard(path, [&] {
                if (!IsDescription(path)) return sorter.Add(path, std::move(file));
                // A made file is sorted by its own path, so a description may place files in
                // another content folder than its own.
                for (auto& [name, made] : ExpandOnce(path, file, library, cache)) sorter.Add(name, std::move(made));
            });
        }
    }
    return std::move(sorter.content);
}

}  // namespace kage::pack
