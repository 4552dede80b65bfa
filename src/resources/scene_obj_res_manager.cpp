/*
 * Keeps a count of users and at most one clone for each template path. AddSceneObj opens a record,
 * CloneSceneObj fills it once the template has arrived, and DestroySceneObj empties it with the
 * last user. An emptied record stays in the map until Destroy.
 */
#include "resources/scene_obj_res_manager.h"

#include "engine/core/scene_object.h"

namespace kage {
namespace {

void ReplaceClone(CloneObjRes& record, Ref<SceneObject> clone) {
    // The record takes the new clone first, so it does not point to the old one while that is
    // being destroyed.
    SceneObject::Destroy(std::exchange(record.CloneObj, clone));
}

}  // namespace

void SceneObjResManager::AddSceneObj(std::string_view path) {
    Shared<CloneObjRes>& record = mCurSceneAllCloneObjRes[path];
    if (!record) record = MakeShared<CloneObjRes>();
    // Set, not raised: a path that already has a record starts again with one user and no clone.
    record->Index = 1;
    ReplaceClone(*record, nullptr);
}

void SceneObjResManager::CloneSceneObj(std::string_view path, const Any& obj) {
    if (obj.IsNull() || path.empty()) return;
    if (!GetCloneObjRes(path)) AddSceneObj(path);
    const Shared<CloneObjRes> record = GetCloneObjRes(path);
    // All users left while the template was loading, so nobody would be there to take a new clone
    // away.
    if (record->Index <= 0) return;
    const auto original = obj.As<Ref<SceneObject>>();
    ReplaceClone(*record, original ? SceneObject::Instantiate(original) : nullptr);
}

void SceneObjResManager::DestroySceneObj(std::string_view path) {
    const Shared<CloneObjRes> record = GetCloneObjRes(path);
    if (!record) return;
    record->Index = std::max(record->Index - 1, 0);
    if (record->Index == 0) ReplaceClone(*record, nullptr);
}

void SceneObjResManager::Destroy() {
    for (const auto& [path, record] : std::exchange(mCurSceneAllCloneObjRes, {})) {
        // Someone may still hold the shared record, and must find it without users or clone.
        record->Index = 0;
        ReplaceClone(*record, nullptr);
    }
}

}  // namespace kage
