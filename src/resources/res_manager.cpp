/*
 * Supplies the base resource manager, which adds the working manager to its own object and has a
 * real body only for loading videos. The remaining methods are empty defaults for derived managers
 * to override.
 */
#include "resources/res_manager.h"

#include "base/log.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "engine/assets/built_in_assets.h"
#include "resources/assets_bundle_manager4.h"

namespace kage {

void IResManager::OnCreated() {
    // Only an object of exactly this type goes on, so a derived manager that runs this does not
    // add yet another manager.
    if (typeid(*this) != typeid(IResManager)) return;
    // In debug mode nothing is added, so calls keep reaching the empty defaults below.
    if (GlobalData::mDebug) {
        Log::Error("真实环境配置debug false");
    } else {
        Object()->AddComponent<AssetsBundleManager4>();
    }
}

void IResManager::LoadVideo(std::string_view path, LoadComplete cb, Any obj) {
    const Any clip = BuiltInAssets::Load(fmt::format("{}{}", path, IResExtend::MP4));
    // A missing clip is logged, yet the callback still runs, with null, so callers must check for
    // it.
    if (clip.IsNull()) LogManager::LogError("res null:", path);
    cb(clip, obj);
}

// The defaults that take callbacks drop them without a call, so a caller who waits for an answer
// from this base class gets none.
void IResManager::Prepare(PrepareComplete, PrepareError) {}
void IResManager::LoadAsset(std::string_view, LoadComplete, Any, std::string_view, bool, bool) {}
void IResManager::LoadAssetSync(std::string_view, LoadComplete, Any, std::string_view, bool) {}
void IResManager::LoadUIAsset(std::string_view, LoadComplete, Any, std::string_view, bool) {}
void IResManager::LoadTask(const List<std::string>&, LoadTaskComplete, LoadTaskProgress) {}
void IResManager::LoadScene(std::string_view, LoadSceneComplete) {}
void IResManager::UnLoadScene(std::string_view) {}
std::optional<std::string> IResManager::GetVideoPath(std::string_view) { return ""; }
void IResManager::SetLuaData() {}
std::optional<Bytes> IResManager::LoadLua(std::string_view) { return std::nullopt; }
std::optional<std::string> IResManager::LoadLuaText(std::string_view) { return std::nullopt; }
void IResManager::SetConfigData() {}
void IResManager::LoadConfigData(std::string_view, LoadComplete, Any) {}
void IResManager::OnUpdate() {}
void IResManager::UnLoad(std::string_view) {}
void IResManager::UnLoad(const List<std::string>&) {}
void IResManager::CombineOnlineManifest() {}

}  // namespace kage
