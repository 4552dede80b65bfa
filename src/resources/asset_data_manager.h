// A resource manager that loads nothing, and answers from the caches alone. Only scripts create one.
#pragma once

#include "resources/queued_res_manager.h"

namespace kage {

// Paths are taken as they are written.
class AssetDataManager final : public QueuedResManager {
public:
    void Prepare(PrepareComplete cb, PrepareError error) override;
    void LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool cacheObj,
                   bool async) override;
    // Does not call back for a path that the static cache lacks.
    void LoadUIAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool async) override;
    std::optional<std::string> LoadLuaText(std::string_view key) override;
};

}  // namespace kage
