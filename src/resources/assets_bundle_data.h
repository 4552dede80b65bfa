// An opened bundle, and a caller that waits for an asset.
#pragma once

#include "resources/assets_bundle_manager4.h"

namespace kage {

struct AssetsBundleData {
    std::string name;
    // How often it has been used.
    int depIndex = 1;
    // Nothing if the file could not be opened. It is not tried again.
    Shared<BundleFile> ab;
};

struct NO_SCRIPT CallBackInfo {
    // The result goes into the static cache, rather than the object cache.
    bool isUI = false;
    bool cache = false;
    Any obj;
    AssetsBundleManager4::AssetType assetType = AssetsBundleManager4::AssetType::Obj;
    LoadComplete callback;

    // Caches the asset if it is to be cached, and calls back.
    void Answer(std::string_view path, const Any& asset) const;
};

}  // namespace kage
