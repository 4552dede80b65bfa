/*
 * Keeps the child effect hidden until the object's ground position stops changing between ticks.
 */
#include "unit/npc/trajactory_npc_object.h"

#include "engine/core/scene_object.h"

namespace kage {

void TrajactoryNpcObject::CreateObject() { NpcObject::CreateObject(); }

void TrajactoryNpcObject::InstantiateComplete(Ref<SceneObject> go) {
    NpcObject::InstantiateComplete(go);
    mEffectTrans = go ? go->Transform()->Find("effect") : nullptr;
    if (mEffectTrans) mEffectTrans->Object()->SetActive(false);
    // Runs after the base call, so the kind flags set below are the ones that stand.
    AddMoveBase();
    IsRole = IsPlayer = IsNpc = false;
    IsTrajactoryNpcObject = true;
}

// Two ticks at the same ground position mean it has come to rest.
void TrajactoryNpcObject::OnUpdate() {
    NpcObject::OnUpdate();
    if (IsDestroyed || !ModelObject || !mEffectTrans) return;
    const Vector3 at = Position();
    temp2 = {at.x, at.z};
    // Only x and z count, so a change of height alone still reads as rest. Ticks at (3, 5) and (3,
    // 5) show the effect, which then stays on until DestroyObject.
    if (temp2 == temp1 && !mEffectTrans->Object()->ActiveSelf()) mEffectTrans->Object()->SetActive(true);
    temp1 = {at.x, at.z};
}

void TrajactoryNpcObject::DestroyObject() {
    if (mEffectTrans) mEffectTrans->Object()->SetActive(false);
    NpcObject::DestroyObject();
}

}  // namespace kage
