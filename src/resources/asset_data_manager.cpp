/*
 * Completes Prepare at once and serves asset requests within the call, with no loading or queueing
 * of its own.
 */
#include "resources/asset_data_manager.h"

namespace kage {

void AssetDataManager::Prepare(PrepareComplete cb, PrepareError) { cb(); }

void AssetDataManager::LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view, bool, bool) {
    // AnswerFromCaches calls back itself on a hit, so cb runs once either way.
    if (filePath.empty() || !AnswerFromCaches(filePath, cb, obj)) cb({}, obj);
}

void AssetDataManager::LoadUIAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view, bool) {
    if (filePath.empty()) return cb({}, obj);
    AnswerFromStaticCache(filePath, cb, obj);
}

std::optional<std::string> AssetDataManager::LoadLuaText(std::string_view) { return ""; }

}  // namespace kage
