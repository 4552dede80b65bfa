// The loaded assets, by the lower-case path under which they were asked for.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "engine/core/manager.h"

namespace kage {

struct CacheObjectData {
    std::string path;
    Any obj;
};

// The static cache holds the interface's assets and is never cleared. Neither cache takes a null asset, or replaces
// one.
class CacheManager : public Manager<CacheManager> {
public:
    void AddStaticCacheObject(std::string_view path, Any obj);
    void AddCacheObject(std::string_view path, Any obj);
    bool InStaticCache(std::string_view path) const { return mStaticCacheDic.Contains(path); }
    bool InCache(std::string_view path) const { return mCacheObjectDic.Contains(path); }
    Any GetStaticCacheObject(std::string_view path) const;
    Any GetCacheObject(std::string_view path) const;

    // Empties the object cache, except for the keep-alive paths, and frees the assets that nothing holds any more.
    void Clear();

private:
    Map<std::string, Any> mStaticCacheDic;
    Map<std::string, CacheObjectData> mCacheObjectDic;
};

}  // namespace kage
