// Glues its object to a point of another unit every frame: a carried, lifted or hidden event NPC to its carrier's
// hand, a ridden carrier to its rider's model, an embraced player to its embracer. The link records add it, bind it,
// start it and destroy it; while it is stopped, or a target is gone, its object stays where it was last put.
#pragma once

#include "base/annotations.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/core/scene_transform.h"
#include "unit/base/world_action_type.h"

namespace kage {

class FollowObj : public Component {
public:
    using WorldActionType = kage::WorldActionType;

    // The point followed, a bone or the model root of the linking unit.
    Ref<SceneTransform> targetObj;
    // The linking unit's own node, whose rotation is taken.
    Ref<SceneTransform> targetParent;
    // A model whose local position follows the point as well; scripts only.
    Ref<SceneTransform> ModelObj;
    // Added to the point's local position, in the point's parent frame, when mUseOffest is set on an embrace.
    Vector3 offset;
    Vector3 modelOffset;
    bool isStart = false;
    // The world position put last.
    Vector3 worldPos;
    bool mUseOffest = false;
    int type = static_cast<int>(WorldActionType::No);

    // Does not start following.
    void BindData(Vector3 offsetValue, Ref<SceneTransform> target, Ref<SceneTransform> parent, int actionType,
                  bool use);
    void BindModelData(Vector3 offsetValue, Ref<SceneTransform> modelTran);
    void StartFallow() { isStart = true; }
    void EndFallow() { isStart = false; }

    // One frame's placement, also called by the link records at once so that a new link does not wait a frame.
    void Follow();

private:
    void OnFrame() override { Follow(); }
};

}  // namespace kage
