// An object thrown along a trajectory, whose effect shows once it has come to rest.
#pragma once

#include "base/math.h"
#include "unit/npc/npc_object.h"

namespace kage {

class TrajactoryNpcObject : public NpcObject {
public:
    // The model's child "effect", hidden while the object moves.
    Ref<SceneTransform> mEffectTrans;
    // The ground position (x, z) at the last tick and at this one.
    Vector2 temp1;
    Vector2 temp2;

    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void OnUpdate() override;
    void DestroyObject() override;
};

}  // namespace kage
