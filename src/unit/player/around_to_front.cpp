/*
 * Eases its object through two fixed points, first beside the target, then ahead of it. Enabling
 * computes both points once and the frame step only reads them, so a target that walks on isn't
 * followed.
 */
#include "unit/player/around_to_front.h"

#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void AroundToFront::OnCreated() { tempOffset = offset; }

void AroundToFront::OnEnabled() {
    running = true;
    index = 1;
    if (!target) {
        const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
        if (units && units->mRoleObject) target = units->mRoleObject->Transform();
    }
    // With no player yet the points wait for the next enabling; the frames wait for a target meanwhile.
    if (!target) return;
    // Starts from the kept template offset because `offset` is overwritten here; adding to it
    // would pile up positions with each enabling.
    offset = tempOffset + target->Position();
    dest = offset + target->Forward().Normalized() * distance;
    right = offset + target->Right() * distance;
}

void AroundToFront::OnFrame() {
    if (!running || !target) return;
    const Ref<SceneTransform> self = Object()->Transform();
    self->LookAt(offset);
    if (index == 1) {
        // From 4 m away the gap shrinks to 2.4, 1.44, 0.86, 0.52 and 0.31, so the fifth frame
        // switches to the front point.
        self->SetPosition(Vector3::Lerp(self->Position(), right, kSideShare));
        if (Vector3::Distance(self->Position(), right) < kSideReached) index = 2;
    } else if (index == 2) {
        self->SetPosition(Vector3::Lerp(self->Position(), dest, kFrontShare));
        if (Vector3::Distance(self->Position(), dest) < kFrontReached) {
            running = false;
            index = 0;
        }
    }
}

}  // namespace kage
