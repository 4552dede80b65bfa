/*
 * Computes the followed point's world position from its local one on each call, so that an embrace
 * offset can be added in the parent's frame before the conversion.
 */
#include "unit/move/follow_obj.h"

#include "engine/core/scene_object.h"

namespace kage {

void FollowObj::BindData(Vector3 offsetValue, Ref<SceneTransform> target, Ref<SceneTransform> parent, int actionType,
                         bool use) {
    offset = offsetValue;
    targetObj = target;
    targetParent = parent;
    mUseOffest = use;
    type = actionType;
}

void FollowObj::BindModelData(Vector3 offsetValue, Ref<SceneTransform> modelTran) {
    modelOffset = offsetValue;
    ModelObj = modelTran;
}

void FollowObj::Follow() {
    if (!isStart || !targetObj || !targetParent) return;
    const bool embrace = type == static_cast<int>(WorldActionType::Embrace);
    Vector3 local = targetObj->LocalPosition();
    if (embrace && mUseOffest) local += offset;
    const Ref<SceneTransform> pointParent = targetObj->Parent();
    // With the parent unrotated and unscaled at (10,0,0), a local point (0,1,0) and an embrace
    // offset (0,0,0.5) give (10,1,0.5). A point without a parent has its local position taken as
    // the world one.
    worldPos = pointParent ? pointParent->TransformPoint(local) : local;
    if (ModelObj) ModelObj->SetLocalPosition(targetObj->LocalPosition() + modelOffset);
    const Ref<SceneTransform> self = Object()->Transform();
    self->SetPosition(worldPos);
    // An embraced unit faces the one that holds it.
    self->SetRotation(embrace ? Quaternion::LookRotation(-targetParent->Forward()) : targetParent->Rotation());
}

}  // namespace kage
