/*
 * Packs a test's content folder and lets the resource manager load from the result. Files are
 * added first, then Install packs them and spreads the output over the packaged and data folders,
 * and Start does that and brings up the managers. Instantiate needs Start to have run.
 */
#include "support/game/resource_files.h"

#include "base/files.h"
#include "common/global_data.h"
#include "common/player_prefs_manager.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "resources/atlas_manager.h"
#include "resources/cache_manager.h"
#include "resources/res_manager.h"
#include "support/base/folders.h"

namespace kage {

ResourceFiles::ResourceFiles(const std::filesystem::path& folder)
    : mOptions{.content = folder / "content", .output = folder / "packed", .appVersion = GlobalData::AppVersion()} {
    CreateFolder(mOptions.content);
}

void ResourceFiles::Add(const std::string& path, std::string_view content) const {
    WriteTextFile(mOptions.content / path, content);
}

bool ResourceFiles::AddFromSample(const std::string& path) const {
    const std::optional<std::string> source = ReadTextFile(SourceFolder() / "sample" / path);
    if (source) Add(path, *source);
    return source.has_value();
}

void ResourceFiles::Install() const {
    const pack::Report report = Pack(mOptions);
    // Only the first problem is reported, and nothing has been installed by then.
    if (!report.problems.empty()) throw Error(report.problems[0]);
    Folders::UsePackaged(mOptions.output / "packaged");
    using enum std::filesystem::copy_options;
    // Overwriting lets a test install again after changing a file.
    std::filesystem::copy(mOptions.output / "server", Folders::Data(), recursive | overwrite_existing);
}

void ResourceFiles::Start(Engine& engine) const {
    Install();
    const Ref<SceneObject> managers = SceneObject::Create("Resources");
    managers->KeepAcrossScenes();
    // A fixture such as AppTest may have made one already, and that one is kept.
    if (!PlayerPrefsManager::Instance()) managers->AddComponent<PlayerPrefsManager>();
    managers->AddComponent<AtlasManager>();
    managers->AddComponent<CacheManager>();
    managers->AddComponent<IResManager>();

    const auto prepared = MakeShared<bool>(false);
    IResManager::Instance()->Prepare([prepared] { *prepared = true; }, nullptr);
    // Steps of zero seconds give the manager up to three frames to finish without moving the game
    // clock.
    for (int frame = 0; frame < 3 && !*prepared; ++frame) engine.Step(0);
    if (!*prepared) throw Error("the resources could not be prepared");
    // These load from the prepared resources, so they wait until preparation is done.
    IResManager::Instance()->SetConfigData();
    IResManager::Instance()->SetLuaData();
}

Ref<SceneObject> ResourceFiles::Instantiate(std::string_view name) const {
    Ref<SceneObject> made;
    // The result is captured by reference, so the answer has to come before LoadAsset returns. An
    // asset that is not a template leaves it null.
    IResManager::Instance()->LoadAsset(
        name,
        [&](const Any& asset, const Any&) {
            if (asset.Is<Ref<SceneObject>>()) made = SceneObject::Instantiate(asset.As<Ref<SceneObject>>());
        },
        {}, IResExtend::Prefab, false, false);
    return made;
}

}  // namespace kage
