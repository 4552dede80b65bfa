#include "resources/cache_manager.h"

#include "app/tools/game_tools.h"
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
    mCacheObjectDic.RemoveIf([](const std::string& path, const auto&) { return !PreloadData::InDontDestroy(path); });
    BundleFile::ReleaseUnused();
    GameTools::GameGC();
}

}  // namespace kage
