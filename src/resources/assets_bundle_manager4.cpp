/*
 * Turns requests into calls on the static Bundle, which does the opening. The constructor gives
 * Bundle the store, and the two routines pass on the index and the manifest. A load fixes the
 * bundle name, tries the caches, and only then goes to Bundle::Load; configuration bytes take a
 * way of their own. OnUpdate has to keep running, since it drives Bundle::OnUpdate.
 */
#include "resources/assets_bundle_manager4.h"

#include "base/text.h"
#include "common/global_data.h"
#include "resources/bundle.h"

namespace kage {
namespace {

// In lower case. An asset that has no high-resolution form is served in its plain one.
std::string BundleNameOf(std::string_view filePath) {
    constexpr std::string_view kHighRes = "highres/";
    std::string name = ToLower(filePath);
    // "HighRes/UI/A" stays "highres/ui/a" if the index has that name, and becomes "ui/a"
    // otherwise. The caches are then searched under the final name.
    if (name.starts_with(kHighRes) && !Bundle::InMD5(name)) name.erase(0, kHighRes.size());
    return name;
}

}  // namespace

AssetsBundleManager4::AssetsBundleManager4() { Bundle::Init(mStore); }

Routine AssetsBundleManager4::OnIndexRead() { co_return Bundle::SetMD5(mNameMD5Dic); }

Routine AssetsBundleManager4::OnManifestRead() { co_return Bundle::SetManifest(mMainManifest); }

void AssetsBundleManager4::LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend,
                                     bool cacheObj, bool async) {
    if (!cb) return;
    const std::string path = BundleNameOf(filePath);
    if (path.empty()) return cb({}, obj);
    if (AnswerFromCaches(path, cb, obj)) return;
    if (extend == IResExtend::Bytes) return LoadConfigData(path, cb, obj);

    const bool isSprite = IsImage(extend);
    const CallBackInfo caller{
        .cache = !isSprite || cacheObj,
        .obj = obj,
        .assetType = isSprite ? AssetType::Sprite : AssetType::Obj,
        .callback = cb,
    };
    // The global switch can turn this load synchronous, while LoadUIAsset goes by its argument
    // alone.
    Bundle::Load(path, caller, async && GlobalData::LoadAsync);
}

void AssetsBundleManager4::LoadUIAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view,
                                       bool async) {
    if (!cb) return;
    const std::string path = BundleNameOf(filePath);
    if (path.empty()) return cb({}, obj);
    if (AnswerFromStaticCache(path, cb, obj)) return;
    Bundle::Load(path, {.isUI = true, .cache = true, .obj = obj, .callback = cb}, async);
}

void AssetsBundleManager4::OnUpdate() {
    StoredResManager::OnUpdate();
    Bundle::OnUpdate();
}

}  // namespace kage
