/*
 * Runs the whole packing: it reads and checks the content, gathers the downloadable files in
 * memory by name, and then writes them out. Pack first bakes meshes, then fills `downloads` with
 * the tables, the scripts and the assets in bundles. Helpers add to a shared list of problems, and
 * Pack returns before touching server/ or packaged/ if there are any. After that it chooses a
 * version, fills both folders and clears all three of stale files.
 */
#include "pack/packer.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/xml.h"
#include "engine/assets/asset_import.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/built_in_assets.h"
#include "pack/asset_check.h"
#include "pack/bin_xml_writer.h"
#include "pack/description.h"
#include "pack/nav_bake.h"
#include "pack/store.h"
#include "pack/zip_writer.h"

namespace kage::pack {
namespace {

// What an application starts from when it lacks some of the files: lower than any version on a server.
constexpr std::string_view kIncompleteVersion = "0.0.0";
// Used when the server folder has no list that can be parsed, as on a first run.
constexpr std::string_view kFirstVersion = "1.0.0";

Bytes BundleTables(const Files& tables, Problems& problems) {
    Files converted;
    for (const auto& [path, xml] : tables) {
        problems.Guard("tables/" + path, [&] {
            if (!path.ends_with(".xml")) throw Error("a table must be an .xml file");
            // "Hero/Skill.xml" becomes "assets/assetdata/config/hero/skill.bytes".
            const std::string name = fmt::format("assets/assetdata/config/{}.bytes", ToLower(WithoutExtension(path)));
            converted.emplace(name, WriteBinXml(AsText(xml)));
        });
    }
    return WriteZip(converted);
}

// The client finds a script by its name alone, so the bundle has no folders.
Bytes BundleScripts(const Files& scripts, Problems& problems) {
    Files flat;
    for (const auto& [path, source] : scripts) {
        problems.Guard("scripts/" + path, [&] {
            if (!path.ends_with(".lua")) throw Error("a script must be a .lua file");
            CheckScript("scripts/" + path, source);
            // With folders dropped and case ignored, "ui/Main.lua" and "battle/main.lua" would
            // both be "main.lua"; the second is reported.
            if (!flat.emplace(ToLower(FileNameOf(path)), source).second) throw Error("another script has that name");
        });
    }
    return WriteZip(flat);
}

// Files that differ only in their extension share a bundle, as does a file with its settings.
std::string BundleNameOf(std::string_view path) {
    // Settings carry one more extension than their file, so it goes first; "ui/Icon.png" and its
    // settings then both end up as "ui/icon".
    if (path.ends_with(AssetImport::kSettingsExtension)) path = WithoutExtension(path);
    return ToLower(WithoutExtension(path));
}

void BundleAssets(const Files& assets, const Dependencies& uses, Files& downloads, Problems& problems) {
    std::map<std::string, Files> bundles;
    Dependencies needs;
    for (const auto& [path, content] : assets) {
        if (path.ends_with(".mp4")) {
            if (!IsStoredByName(path)) problems.Add(path, "a film must lie in a folder below Video/");
            downloads.emplace(path, content);
            continue;
        }
        const std::string name = BundleNameOf(path);
        // Pack has already put the table and script bundles into `downloads`, so this finds a
        // clash with them. The manifest's name has capitals and bundle names are lower-case, so
        // those two cannot meet.
        if (downloads.contains(name)) problems.Add(path, "its bundle would have a reserved name");
        bundles[name].emplace(path, content);
        // Makes an entry even for a bundle that needs nothing, so that the manifest lists it too.
        std::set<std::string>& needed = needs[name];
        // `at` throws for an unknown path, so `uses` must have an entry for each asset, even one
        // without dependencies.
        for (const std::string& used : uses.at(path)) {
            if (!assets.contains(used)) continue;
            if (used.ends_with(".mp4"))
                problems.Add(path, "a downloadable film is in no bundle, so only its path can be used");
            // This may be the bundle's own name, when its files use one another; AllDependencies
            // leaves that out.
            needed.insert(BundleNameOf(used));
        }
    }
    for (const auto& [name, files] : bundles) downloads.emplace(name, WriteZip(files));
    downloads.emplace(kManifestName, ToBytes(WriteManifest(needs)));
}

// Built-in files must load before anything is downloaded, so they take along a copy of what they use.
Bytes BundleBuiltIn(const Content& content, const Dependencies& uses) {
    Files files = content.builtIn;
    for (const auto& [path, file] : content.builtIn) {
        for (const std::string& used : AllDependencies(uses, path)) {
            // Inserting keeps an entry that is already there, so a built-in file wins over an
            // asset with the same path.
            if (const auto asset = content.assets.find(used); asset != content.assets.end()) files.insert(*asset);
        }
    }
    return WriteZip(files);
}

std::string ListName(const Options& options) { return fmt::format("ResVersion{}.xml", options.appVersion); }

std::string ChooseVersion(const Options& options, const OutputFolder& server, const Files& downloads) {
    if (!options.resourceVersion.empty()) return options.resourceVersion;
    const std::string lastList = ReadTextFile(server.Root() / ListName(options)).value_or("");
    const std::optional<XmlElement> last = XmlElement::Parse(lastList);
    if (!last) return std::string(kFirstVersion);

    const std::string version = last->GetAttribute("version");
    // Writing the new files under the old version and comparing the text shows any change in
    // names, digests or sizes. This has to happen before WriteStore replaces the list.
    if (lastList == WriteVersionList(version, downloads)) return version;
    // The last part counts as a number: "1.0.9" becomes "1.0.10". Without a dot, rfind gives npos,
    // which wraps to 0 when 1 is added, so the whole text is that part.
    const size_t lastPart = version.rfind('.') + 1;
    return fmt::format("{}{}", version.substr(0, lastPart), IntOr(version.substr(lastPart)) + 1);
}

// The list goes last, so that a client never reads of a file that is not there yet.
void WriteStore(OutputFolder& folder, const Options& options, std::string_view version, const Files& files) {
    for (const auto& [name, content] : files) folder.Write(StorePath(name, content), content);
    folder.Write(ListName(options), AsBytes(WriteVersionList(version, files)));
}

Files ShippedOf(const Files& downloads, const Options& options) {
    Files shipped;
    for (const auto& file : downloads) {
        // Case is ignored because bundle names are lower-case while films keep the case of their
        // path.
        const auto begins = [&](const std::string& start) { return ToLower(file.first).starts_with(ToLower(start)); };
        if (std::ranges::any_of(options.shipped, begins)) shipped.insert(file);
    }
    return shipped;
}

}  // namespace

Report Pack(const Options& options) {
    Problems problems;
    OutputFolder cache(options.output / "cache");
    Content content = ReadContent(options.content, cache, problems);
    // Baking loads templates from the content, so it waits until all of it was read without a
    // problem.
    if (!problems) BakeNavMeshes(content, cache, problems);
    // Going on would only add a missing reference for every use of what failed.
    if (problems) return {.problems = problems.Lines()};

    const Dependencies uses = CheckAssets(content, problems);
    Files downloads;
    // Tables and scripts come before the assets, whose check for reserved names looks for them
    // here.
    downloads.emplace(kTableBundleName, BundleTables(content.tables, problems));
    downloads.emplace(kScriptBundleName, BundleScripts(content.scripts, problems));
    BundleAssets(content.assets, uses, downloads, problems);
    // The application plays them by name from its own folder.
    for (const auto& [path, film] : content.films) {
        if (!path.ends_with(".mp4") || Contains(path, "/")) problems.Add("films/" + path, "a film must be a .mp4 file");
    }
    // The last exit for problems. Until here only the cache has been written to, and it keeps its
    // stale files as well.
    if (problems) return {.problems = problems.Lines()};

    OutputFolder server(options.output / "server");
    const std::string version = ChooseVersion(options, server, downloads);
    WriteStore(server, options, version, downloads);
    // A list with a version but no files.
    server.Write("App" + ListName(options), AsBytes(WriteVersionList(version, {})));

    OutputFolder packaged(options.output / "packaged");
    const Files shipped = ShippedOf(downloads, options);
    // `shipped` is a subset of `downloads`, so equal sizes mean that nothing is left out.
    // Otherwise the low version makes the application look outdated next to a server.
    WriteStore(packaged, options, shipped.size() == downloads.size() ? version : kIncompleteVersion, shipped);
    packaged.Write(std::string(BuiltInAssets::kFileName), BundleBuiltIn(content, uses));
    for (const auto& [path, film] : content.films) packaged.Write(path, film);

    // Only after every write, since a folder deletes whatever it has not been asked for in this
    // run.
    for (const OutputFolder* folder : {&cache, &server, &packaged}) folder->RemoveStale();
    return {
        .resourceVersion = version,
        .downloadableCount = static_cast<int>(downloads.size()),
        .writtenCount = server.WrittenCount() + packaged.WrittenCount(),
        .madeCount = cache.WrittenCount(),
    };
}

}  // namespace kage::pack
