/*
 * Keeps finished floating numbers for reuse: GetHudBlood takes the one at the front of the idle
 * list before it builds another, and FreeBloodNum adds a returned one to that list. GetBloodNum
 * stands apart from the list and copies the digit template given to Init.
 */
#include "ui/hud/hud_num_pool.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "ui/hud/hud_image_number.h"
#include "ui/hud/hud_manager.h"

namespace kage {

Ref<SceneObject> HUDNumPool::GetBloodNum() { return mBloodNum ? SceneObject::Instantiate(mBloodNum) : nullptr; }

Ref<HUDImageNumber> HUDNumPool::GetHudBlood() {
    while (!mListHudImageNumber.IsEmpty()) {
        // A null entry is dropped, and the loop tries the next one.
        const Ref<HUDImageNumber> idle = mListHudImageNumber.RemoveAt(0);
        if (idle) return idle;
    }
    const Ref<RectTransform> root = HUDManager::Instance() ? HUDManager::Instance()->GetHUDNumRoot() : nullptr;
    const Ref<SceneObject> object = SceneObject::Create("HUDImageNumber");
    object->SetLayer(Layers::kUI);
    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    object->AddComponent<CanvasGroup>();
    const Ref<HUDImageNumber> number = object->AddComponent<HUDImageNumber>();
    rect->SetParent(root, false);
    rect->SetLocalPosition({});
    rect->SetLocalRotation(Quaternion::Identity());
    rect->SetLocalScale(Vector3::One());
    rect->SetAsLastSibling();
    return number;
}

void HUDNumPool::FreeBloodNum(Ref<HUDImageNumber> bn) {
    if (!bn) return;
    // The count is taken before adding: with 30 idle one more is kept, with 31 it is destroyed.
    if (mListHudImageNumber.Count() > MAX_COUNT) return SceneObject::Destroy(bn->Object());
    mListHudImageNumber.AddUnique(bn);
}

}  // namespace kage
