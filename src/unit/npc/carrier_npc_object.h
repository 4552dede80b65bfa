// A carrier NPC that players ride: while a rider is linked to it, it stands where the rider's model is and the rider
// takes on its movement data. It shows a boarding effect while nobody rides it.
#pragma once

#include "engine/core/scene_object.h"
#include "unit/npc/npc_object.h"

namespace kage {

struct ChangeRoleData;

class CarrierNpcObject : public NpcObject {
public:
    // The transformation row of its model, found when it is created; none when the model has none.
    Shared<ChangeRoleData> skillData;
    // The boarding effect, none until it has loaded.
    Ref<SceneObject> mInEffectObj;

    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void DestroyObject() override;

    void ShowLoadEffect();
    void ClearInEffect();
    void LoadEffectCallBack(Ref<SceneObject> obj);
    // Nothing without a boarding effect or while the carrier is dead; shown at the carrier's place.
    void SetInEffectActive(bool state);
};

}  // namespace kage
