// An older resource manager, which only scripts create. Its loads are all synchronous, it serves "HighRes/" paths from
// an index of their own, and it closes bundles that are no longer used.
#pragma once

#include "resources/stored_res_manager.h"

namespace kage {

struct AssetsBundleData;
struct CallBackInfo;

class AssetsBundleManager3 final : public StoredResManager {
public:
    // A sprite that the index lacks is logged, and its callback is not called.
    void LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool cacheObj,
                   bool async) override;
    void LoadUIAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool async) override;
    using StoredResManager::UnLoad;
    // Takes a use off the bundle, and off each dependency without a "_" in its name. One without uses is closed.
    void UnLoad(std::string_view path) override;
    // Adds what the online list and manifest name; what is already known stays.
    void CombineOnlineManifest() override;

    std::string GetHighRVL() const { return "HighResVersion.xml"; }
    std::string GetHighAssetsFilePath(std::string_view path, std::string_view md5) const;

    // By name, so the two forms of an asset share whichever bundle was opened first.
    Map<std::string, Shared<AssetsBundleData>> mAssetsABDic;

private:
    Routine OnIndexRead() override;
    Routine OnManifestRead() override;

    std::string HighRoot() const { return mStore.localRoot + "/HighRes"; }
    // Counts a use of the bundle, opening it if need be. Nothing if the index lacks it.
    Shared<AssetsBundleData> Use(const std::string& path, bool high);
    void LoadObject(const std::string& path, const CallBackInfo& caller, bool high);
    // From the main index only, and never cached.
    void LoadSprites(const std::string& path, const LoadComplete& cb, const Any& obj);
    void Release(const std::string& path, List<std::string>& visited);

    VersionIndex mHighNameMD5Dic;
    Shared<ABManifest> mHighManifest;
};

}  // namespace kage
