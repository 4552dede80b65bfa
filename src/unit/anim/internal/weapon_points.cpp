/*
 * Finds the numbered points below a hand and switches which of them shows. Showing and hiding walk
 * a copy of the list, so the `hiding` callback may change the caller's own.
 */
#include "unit/anim/internal/weapon_points.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"

namespace kage::weapon_points {

void ForEachNumbered(const Ref<SceneTransform>& hand, std::string_view prefix,
                     const std::function<void(const Ref<SceneTransform>& point, int number)>& visit) {
    if (!hand) return;
    // The number of children bounds the numbers tried: a hand with the three children 1, 2 and 5
    // has 1 and 2 visited, and 5 is not reached.
    const int count = hand->ChildCount();
    for (int i = 1; i <= count; ++i) {
        if (const Ref<SceneTransform> point = hand->Find(std::string(prefix) + std::to_string(i))) visit(point, i);
    }
}

// A name that no point bears hides them all. A point already in the wanted state is left alone,
// without a call to `hiding`.
void ShowOnly(const List<Ref<SceneTransform>>& points, std::string_view name,
              const std::function<void(const Ref<SceneTransform>&)>& hiding) {
    for (const Ref<SceneTransform>& point : List<Ref<SceneTransform>>(points)) {
        if (!point) continue;
        const Ref<SceneObject> object = point->Object();
        if (object->Name() == name) {
            if (!object->ActiveSelf()) object->SetActive(true);
        } else if (object->ActiveSelf()) {
            if (hiding) hiding(point);
            object->SetActive(false);
        }
    }
}

void HideAll(const List<Ref<SceneTransform>>& points, const std::function<void(const Ref<SceneTransform>&)>& hiding) {
    for (const Ref<SceneTransform>& point : List<Ref<SceneTransform>>(points)) {
        if (!point || !point->Object()->ActiveSelf()) continue;
        if (hiding) hiding(point);
        point->Object()->SetActive(false);
    }
}

}  // namespace kage::weapon_points
