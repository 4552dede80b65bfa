// Looking up a widget by its path under a cell's or a panel's object, as the compiled cells bind their parts.
#pragma once

#include <string_view>

#include "base/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"

namespace kage {

// The `T` on the object at `path` below `root`; none without a root, without that object or without such a component
// on it.
template <class T>
Ref<T> ComponentAtPath(const Ref<SceneObject>& root, std::string_view path) {
    const Ref<SceneTransform> found = root ? root->Transform()->Find(path) : nullptr;
    return found ? found->Object()->GetComponent<T>() : nullptr;
}

}  // namespace kage
