/*
 * Loads content files through the engine to learn which files they refer to, and reports those
 * that fail to load or that nothing needs. CheckAssets opens the content as two bundles, loads
 * file by file into a map of uses, and looks for unused files only once nothing has failed. The
 * built-in bundle is shared state: OpenContent replaces it while it lives and puts the packaged
 * one back, so two of them must not overlap.
 */
#include "pack/asset_check.h"

#include "engine/assets/asset_import.h"
#include "engine/assets/built_in_assets.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/scene_object.h"
#include "pack/description.h"

namespace kage::pack {
namespace {

Map<std::string, Bytes> ToMap(const Files& files) {
    Map<std::string, Bytes> map;
    for (const auto& [path, content] : files) map.Set(path, content);
    return map;
}

// A scene has to be built to list its uses, and its roots are destroyed at once so that they do
// not stay behind when the next file loads.
List<std::string> LoadAndListUses(BundleFile& bundle, const std::string& path) {
    if (path.ends_with(".scene")) {
        List<std::string> used;
        for (const Ref<SceneObject> root : BuiltInAssets::BuildScene(bundle, path, &used)) {
            SceneObject::DestroyImmediate(root);
        }
        return used;
    }
    if (path.ends_with(".lua")) CheckScript(path, bundle.Read(path));
    if (AssetKind::ImporterOf(path)) bundle.Require(path);
    return bundle.FilesUsedBy(path);
}

}  // namespace

OpenContent::OpenContent(const Content& content) : mAssets(BundleFile::FromFiles("assets", ToMap(content.assets))) {
    BuiltInAssets::UseFiles(ToMap(content.builtIn));
}

OpenContent::~OpenContent() {
    mAssets->Close(true);
    BuiltInAssets::File()->Close(true);
    BuiltInAssets::UsePackagedFiles();
}

BundleFile& OpenContent::HolderOf(std::string_view path) const {
    return mAssets->HasFile(path) ? *mAssets : *BuiltInAssets::File();
}

Dependencies CheckAssets(const Content& content, Problems& problems) {
    const OpenContent open(content);
    Dependencies uses;
    std::set<std::string> used;
    for (const Files* files : {&content.assets, &content.builtIn}) {
        for (const auto& [path, bytes] : *files) {
            // The entry is made before the load, so a file that uses nothing is still a key of the
            // result.
            std::set<std::string>& needed = uses[path];
            problems.Guard(path, [&] {
                for (const std::string& file : LoadAndListUses(open.HolderOf(path), path)) {
                    needed.insert(open.HolderOf(file).Find(file));
                }
            });
            used.insert(needed.begin(), needed.end());
        }
    }
    // A file that failed has not said what it uses.
    if (problems) return uses;

    for (const auto& [path, needed] : uses) {
        const bool isScene = path.starts_with("scenes/") && path.ends_with(".scene") && content.builtIn.contains(path);
        if (!isScene && !AssetKind::ImporterOf(path) && !used.contains(path)) {
            problems.Add(path, "it is no kind of asset, and no asset uses it");
        }
    }
    return uses;
}

}  // namespace kage::pack
