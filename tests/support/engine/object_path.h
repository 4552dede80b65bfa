// Widgets made on request at the paths that panels look them up by.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"

namespace kage {

// Where the rectangles made on the way are anchored: as a new rectangle is, or at their parent's top left.
enum class MadeAnchors { AsNew, TopLeft };

// The object at `path` under `root`, made where missing together with the objects above it, each with a rectangle.
inline Ref<SceneObject> At(Ref<SceneObject> root, std::string_view path, MadeAnchors anchors = MadeAnchors::AsNew) {
    Ref<SceneObject> at = root;
    for (const std::string& name : Split(path, '/')) {
        if (const Ref<SceneTransform> child = at->Transform()->Find(name)) {
            at = child->Object();
            continue;
        }
        at = SceneObject::Create(name, at->Transform());
        const Ref<RectTransform> rectangle = at->AddComponent<RectTransform>();
        if (anchors == MadeAnchors::TopLeft) {
            rectangle->SetAnchors({0, 1}, {0, 1});
            rectangle->SetPivot({0, 1});
        }
    }
    return at;
}

// The component `T` of the object at `path`, added if it has none.
template <class T>
Ref<T> Put(Ref<SceneObject> root, std::string_view path) {
    return At(root, path)->GetOrAddComponent<T>();
}

}  // namespace kage
