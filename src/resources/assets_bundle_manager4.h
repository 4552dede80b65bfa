// The working resource manager. Each asset has a bundle of its own, named by its logical path in lower case, and a
// bundle that has been opened stays open.
#pragma once

#include "resources/stored_res_manager.h"

namespace kage {

class AssetsBundleManager4 final : public StoredResManager {
public:
    enum class LoadState { Init, LoadAssetBundle, Loaded };
    enum class AssetType { Obj, Sprite };

    AssetsBundleManager4();

    // `cacheObj` counts only for a sprite that loads asynchronously. Other sprites are never cached; other assets
    // always are, unless they come synchronously out of a bundle that was already open.
    void LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool cacheObj,
                   bool async) override;
    void LoadUIAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool async) override;
    void OnUpdate() override;

private:
    Routine OnIndexRead() override;
    Routine OnManifestRead() override;
};

}  // namespace kage
