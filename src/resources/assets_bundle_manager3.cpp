/*
 * Loads bundles synchronously and counts their uses in mAssetsABDic. Two routines fill the
 * high-resolution tables, and OnManifestRead needs OnIndexRead to have run, because it finds the
 * manifest's file through the index. A load tries the caches, then goes through Use, which opens
 * the bundle or adds a use; LoadObject also opens the dependencies. UnLoad takes uses back through
 * Release.
 */
#include "resources/assets_bundle_manager3.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/location.h"
#include "engine/canvas/sprite.h"
#include "resources/ab_manifest.h"
#include "resources/assets_bundle_data.h"

namespace kage {
namespace {

constexpr std::string_view kHighRes = "HighRes/";
constexpr std::string_view kOnlineManifestName = "OnlineABManifest.xml";
constexpr std::string_view kHighManifestName = "HighABManifest.xml";

std::string BundleNameOf(std::string_view filePath) {
    return ToLower(Contains(filePath, kHighRes) ? filePath.substr(kHighRes.size()) : filePath);
}

}  // namespace

std::string AssetsBundleManager3::GetHighAssetsFilePath(std::string_view path, std::string_view md5) const {
    // An empty path would leave a double slash: md5 "ab" gives HighRes/ab without a path and
    // HighRes/ui/ab with the path "ui".
    return path.empty() ? fmt::format("{}/{}", HighRoot(), md5) : fmt::format("{}/{}/{}", HighRoot(), path, md5);
}

Routine AssetsBundleManager3::OnIndexRead() {
    if (!GlobalData::ShowHighRes) co_return;
    co_await NextFrame{};
    const std::string path = fmt::format("{}/{}", HighRoot(), GetHighRVL());
    if (!FileExists(path)) co_return;
    Log::Info("SetHighMD5AssetsList");
    // An index that cannot be read counts as empty, so later lookups find nothing instead of
    // failing.
    mHighNameMD5Dic = ReadIndex(path).value_or(VersionIndex());
}

Routine AssetsBundleManager3::OnManifestRead() {
    if (!GlobalData::ShowHighRes) co_return;
    co_await NextFrame{};
    Log::Info("WWWLoadHighMainAssets1");
    const Shared<VersionAssetData> entry = mHighNameMD5Dic.Get(kHighManifestName);
    if (!entry) co_return;

    const std::string location = GetHighAssetsFilePath(GetAssetPath(entry->name), entry->md5);
    const std::optional<std::string> text = ReadTextFile(location);
    if (!text) co_return Log::Error("HighManifest file not exist:{}", location);
    mHighManifest = ParseManifest(*text, location);
    if (mHighManifest) Log::Info("WWWLoadHighMainAssets2");
}

void AssetsBundleManager3::LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool,
                                     bool) {
    if (!cb) return;
    const std::string path = BundleNameOf(filePath);
    if (path.empty()) return cb({}, obj);
    if (AnswerFromCaches(path, cb, obj)) return;
    if (extend == IResExtend::Bytes) return LoadConfigData(path, cb, obj);
    if (IsImage(extend)) return LoadSprites(path, cb, obj);
    LoadObject(path, {.cache = true, .obj = obj, .callback = cb}, Contains(filePath, kHighRes));
}

void AssetsBundleManager3::LoadSprites(const std::string& path, const LoadComplete& cb, const Any& obj) {
    const Shared<AssetsBundleData> bundle = Use(path, false);
    if (!bundle) return LogManager::LogError("not in md5:", path);
    cb(GetSprite(bundle->ab, path), obj);
}

void AssetsBundleManager3::LoadUIAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view, bool) {
    if (!cb) return;
    const std::string path = BundleNameOf(filePath);
    if (path.empty()) return cb({}, obj);
    if (AnswerFromStaticCache(path, cb, obj)) return;
    LoadObject(path, {.isUI = true, .cache = true, .obj = obj, .callback = cb}, false);
}

// A new record starts at depIndex 1, the use that opened it; the next call makes it 2. It is
// stored even if Open gives no file, while a name that the index lacks leaves no record.
Shared<AssetsBundleData> AssetsBundleManager3::Use(const std::string& path, bool high) {
    if (const Shared<AssetsBundleData> open = mAssetsABDic.Get(path)) {
        ++open->depIndex;
        return open;
    }
    const Shared<VersionAssetData> entry = (high ? mHighNameMD5Dic : mNameMD5Dic).Get(path);
    if (!entry) return nullptr;
    const std::string url = high ? GetHighAssetsFilePath(GetAssetPath(path), entry->md5) : mStore.LocationOf(*entry);
    return mAssetsABDic[path] =
               MakeShared<AssetsBundleData>(AssetsBundleData{.name = path, .ab = BundleFile::Open(url)});
}

void AssetsBundleManager3::LoadObject(const std::string& path, const CallBackInfo& caller, bool high) {
    // Has to be read before Use, which adds the record and would make each bundle it opens look
    // open already.
    const bool wasOpen = mAssetsABDic.Contains(path);
    const Shared<AssetsBundleData> bundle = Use(path, high);
    // Out of a bundle that was already open the asset goes straight to the callback, without being
    // cached.
    if (!bundle || wasOpen) return caller.callback(bundle ? GetObj(bundle->ab, path) : Any(), caller.obj);

    if (const Shared<ABManifest> manifest = high ? mHighManifest : mMainManifest) {
        // One level is enough, because the manifest's list already holds the indirect
        // dependencies. One that the index lacks is logged, and the load goes on without it.
        for (const std::string& dependency : manifest->GetAllDependencies(path)) {
            if (!Use(dependency, high)) Log::Error("{} depends on {}, which the index lacks", path, dependency);
        }
    }
    caller.Answer(path, GetObj(bundle->ab, path));
}

void AssetsBundleManager3::UnLoad(std::string_view path) {
    List<std::string> visited;
    Release(std::string(path), visited);
}

void AssetsBundleManager3::Release(const std::string& path, List<std::string>& visited) {
    // Each name is released at most once for an UnLoad. That ends cycles, and if a needs b and c,
    // and b needs c, then c loses one use rather than two.
    if (!visited.AddUnique(path)) return;
    // From 2 uses to 1 the bundle stays open; from 1 to 0 it is closed and forgotten, so the next
    // Use opens it anew.
    if (const Shared<AssetsBundleData> open = mAssetsABDic.Get(path); open && --open->depIndex <= 0) {
        if (open->ab) open->ab->Close(false);
        mAssetsABDic.Remove(path);
    }
    if (!mMainManifest) return;
    for (const std::string& dependency : mMainManifest->GetAllDependencies(path)) {
        if (!Contains(dependency, '_')) Release(dependency, visited);
    }
}

// The list is merged first, since it may be what adds the entry of the online manifest looked up
// below. A missing list is logged, but the manifest is still tried with the index as it stands.
void AssetsBundleManager3::CombineOnlineManifest() {
    const std::string listPath = fmt::format("{}/{}", mStore.localRoot, GetOnlineRVL());
    if (FileExists(listPath)) {
        for (const auto& [name, entry] : ReadIndex(listPath).value_or(VersionIndex())) mNameMD5Dic.TryAdd(name, entry);
    } else {
        Log::Error("MergeOnlineMD5AssetsList file not exist:{}", listPath);
    }

    const Shared<VersionAssetData> entry = mNameMD5Dic.Get(kOnlineManifestName);
    if (!entry || !mMainManifest) return;
    const std::string location = mStore.LocationOf(*entry);
    const std::optional<std::string> text = ReadTextFile(PathOfLocation(location));
    if (!text) return Log::Error("Manifest file not exist:{}", location);
    // LoadAddtive throws on malformed text before it adds anything, so mMainManifest is left
    // whole.
    Guarded(typeid(*this), "CombineOnlineManifest", [&] { mMainManifest->LoadAddtive(*text); });
}

}  // namespace kage
