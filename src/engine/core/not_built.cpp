/*
 * Each function here runs NOT_BUILT and then returns an empty result, false or a null Ref, so
 * callers must cope with either.
 */
#include "base/not_built.h"

#include "engine/core/scene_object.h"

namespace kage {

bool Component::CallByName(std::string_view, const Any&) {
    NOT_BUILT();
    return false;
}

Ref<SceneObject> SceneObject::Instantiate(Ref<SceneObject>, Ref<SceneTransform>) {
    NOT_BUILT();
    return nullptr;
}

Ref<SceneObject> SceneObject::Instantiate(Ref<SceneObject>, Vector3, Quaternion, Ref<SceneTransform>) {
    NOT_BUILT();
    return nullptr;
}

}  // namespace kage
