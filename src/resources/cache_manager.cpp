/*
 * Keeps loaded assets in two maps by path, where the first asset stored for a path stays and nulls
 * are ignored. Clear empties only the object cache.
 */
#include "resources/cache_manager.h"

#include <malloc.h>

#include "engine/assets/bundle_file.h"
#include "resources/preload_data.h"

namespace kage {

void CacheManager::AddStaticCacheObject(std::string_view path, Any obj) {
    if (!obj.IsNull()) mStaticCacheDic.TryAdd(path, std::move(obj));
}

void CacheManager::AddCacheObject(std::string_view path, Any obj) {
    if (!obj.IsNull()) mCacheObjectDic.TryAdd(path, {std::string(path), std::move(obj)});
}

Any CacheManager::GetStaticCacheObject(std::string_view path) const {
    return path.empty() ? Any() : mStaticCacheDic.Get(path);
}

Any CacheManager::GetCacheObject(std::string_view path) const {
    return path.empty() ? Any() : mCacheObjectDic.Get(path).obj;
}

void CacheManager::Clear() {
    // Keep-alive entries match as parts of a path, so one short entry can hold many assets.
    mCacheObjectDic.RemoveIf([](const std::string& path, const auto&) { return !PreloadData::InDontDestroy(path); });
    // Must follow the removal, since an asset still in the cache counts as used.
    BundleFile::ReleaseUnused();
    // Gives what the caches held back to the system, as GameTools::GameGC does.
    malloc_trim(0);
}

}  // namespace kage
