/*
 * Serves assets and scenes from the one bundle in gFile. File opens the packaged bundle at the
 * first call and remembers the outcome, even if there is none. UseFiles puts files from memory in
 * its place, and UsePackagedFiles forgets either, so that the next call looks again.
 */
#include "engine/assets/built_in_assets.h"

#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/asset_import.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/internal/archive.h"
#include "engine/assets/internal/tree_reader.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/render/shader.h"

namespace kage {
namespace {

// Empty until the file has been looked for.
std::optional<Shared<BundleFile>> gFile;

const FrameSystem kCloseFile(FramePhase::Shutdown, &BuiltInAssets::UsePackagedFiles);

void Adopt(const Shared<BundleFile>& file) {
    // Set before any shader is loaded: an import may look for files through File, which would
    // otherwise open the bundle again.
    gFile = file;
    if (!file) return;
    for (const std::string& path : file->Paths()) {
        if (!path.ends_with(".shader")) continue;
        if (const auto shader = file->Load(path).As<Shared<Shader>>()) Shader::Register(shader);
    }
}

// The file at just that path. Unlike in other bundles, its last segment alone would be ambiguous.
std::string Locate(std::string_view path) {
    const Shared<BundleFile> file = BuiltInAssets::File();
    std::string found = file ? file->Find(path) : "";
    // Find also accepts a bare file name. "InitString" would find "Local/en/InitString" plus its
    // extension, but the folders differ, so the answer is empty.
    return EqualsIgnoreCase(FolderOf(found), FolderOf(path)) ? found : "";
}

std::string ScenePath(std::string_view name) { return fmt::format("scenes/{}.scene", name); }

}  // namespace

Shared<BundleFile> BuiltInAssets::File() {
    if (!gFile) {
        const std::string path = fmt::format("{}/{}", Folders::Packaged(), kFileName);
        // Left unpublished, so BundleFile::HolderOf turns to it only after the published bundles.
        Adopt(FileExists(path) ? BundleFile::OpenUnpublished(path) : nullptr);
    }
    return *gFile;
}

void BuiltInAssets::UseFiles(Map<std::string, Bytes> files) {
    Adopt(MakeShared<BundleFile>(std::string(kFileName), detail::Archive::InMemory(std::move(files))));
}

void BuiltInAssets::UsePackagedFiles() { gFile.reset(); }

Any BuiltInAssets::Load(std::string_view path) {
    const std::string found = Locate(path);
    return found.empty() ? Any() : File()->Load(found);
}

Shared<Sprite> BuiltInAssets::LoadSprite(std::string_view path) {
    const std::string found = Locate(path);
    return found.empty() ? nullptr : File()->LoadSprite(found);
}

bool BuiltInAssets::HasScene(std::string_view name) { return !Locate(ScenePath(name)).empty(); }

Shared<SceneLoad> BuiltInAssets::LoadScene(std::string name, bool additive) {
    // Keeps its own copy of the name, and looks for the scene when it runs rather than when the
    // load is asked for.
    const auto build = [name] {
        if (!HasScene(name)) throw Error(fmt::format("the application has no {}", ScenePath(name)));
        return BuildScene(*File(), ScenePath(name));
    };
    return Scenes::Load(name, build, additive ? SceneLoadMode::Additive : SceneLoadMode::Single);
}

List<Ref<SceneObject>> BuiltInAssets::BuildScene(BundleFile& bundle, const std::string& path, List<std::string>* used) {
    // The record is local, so a scene is not cached and each call builds new objects. `used` is
    // filled in only on success.
    BundleFile::Loaded loaded;
    AssetImport import(bundle, path, loaded);
    try {
        List<Ref<SceneObject>> roots = detail::ReadScene(import);
        if (used) *used = loaded.used;
        return roots;
    } catch (const std::exception& error) {
        throw Error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace kage
