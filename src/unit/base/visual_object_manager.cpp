/*
 * Builds a fixed set of inactive scene objects on the first frame and lends them out one at a
 * time. The active flag of a holder's scene object is the only mark of use: creating switches it
 * on and deleting switches it off, with no separate free list. Client-local holders sit in a
 * second list and are destroyed on deletion instead of being reused.
 */
#include "unit/base/visual_object_manager.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "unit/base/i_unit_object.h"

namespace kage {

bool VisualObject::mActive() const { return mVisualObject && mVisualObject->ActiveSelf(); }

void VisualObject::SetmActive(bool active) {
    if (mVisualObject) mVisualObject->SetActive(active);
}

void VisualObjectManager::OnFirstFrame() {
    for (int made = 0; made < mTotalCount; ++made) {
        auto holder = MakeShared<VisualObject>();
        // The counter starts at 1, so 300 holders get the numbers 1 to 300 and stay below those of
        // the client-local units.
        holder->mVisualObject = SceneObject::Create(std::to_string(mIndex), Transform());
        holder->mIndex = mIndex;
        holder->SetmActive(false);
        mVisualObjects.Add(holder);
        ++mIndex;
    }
}

Shared<VisualObject> VisualObjectManager::CreateVisualObject(Vector3, float) {
    for (const Shared<VisualObject>& holder : mVisualObjects) {
        if (holder->mActive()) continue;
        holder->SetmActive(true);
        return holder;
    }
    return nullptr;
}

Shared<VisualObject> VisualObjectManager::FindVisualObject(int index) const {
    for (const Shared<VisualObject>& holder : mVisualObjects) {
        if (holder->mIndex == index) return holder;
    }
    return nullptr;
}

void VisualObjectManager::DeleteVisualObject(int index) {
    if (mVisualObjects.IsEmpty()) return;
    for (const Shared<VisualObject>& holder : mClictCreatVisualObjects) {
        if (holder->mIndex != index) continue;
        if (!holder->mVisualObject) return;
        holder->SetmActive(false);
        SceneObject::DestroyImmediate(holder->mVisualObject);
        return;
    }
    for (const Shared<VisualObject>& holder : mVisualObjects) {
        if (holder->mIndex != index) continue;
        // The unit goes at once, so that the next unit finds the holder bare; its memory lasts until the frame
        // ends, since this is usually called from inside its own teardown.
        if (holder->mVisualObject) SceneObject::DestroyImmediate(holder->mVisualObject->GetComponent<IUnitObject>());
        // This is what frees the holder, so it comes after the unit is removed; otherwise
        // CreateVisualObject could lend it out with the old unit still attached.
        holder->SetmActive(false);
        return;
    }
}

void VisualObjectManager::ClearVisualObject() {
    for (const Shared<VisualObject>& holder : mVisualObjects) {
        holder->SetmActive(false);
        SceneObject::DestroyImmediate(holder->mVisualObject);
        // The holders are shared, so a caller may still keep one. Emptying it leaves that caller
        // no object and no old number.
        holder->mVisualObject = nullptr;
        holder->mIndex = 0;
    }
    mVisualObjects.Clear();
}

}  // namespace kage
