/*
 * Caches before it calls back, so a callback that asks for the path again can already find the
 * asset; without a CacheManager it only calls back.
 */
#include "resources/assets_bundle_data.h"

#include "resources/cache_manager.h"

namespace kage {

void CallBackInfo::Answer(std::string_view path, const Any& asset) const {
    if (const Ref<CacheManager> caches = CacheManager::Instance(); caches && cache) {
        isUI ? caches->AddStaticCacheObject(path, asset) : caches->AddCacheObject(path, asset);
    }
    callback(asset, obj);
}

}  // namespace kage
