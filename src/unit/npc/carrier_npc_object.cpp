#include "unit/npc/carrier_npc_object.h"

#include "base/numbers.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"

namespace kage {

void CarrierNpcObject::CreateObject() {
    NpcObject::CreateObject();
    const std::optional<int64_t> form = TryParseInt64(ModelId);
    skillData = form ? SkillData::GetChangeRoleInfo(*form) : nullptr;
    ShowLoadEffect();
}

void CarrierNpcObject::InstantiateComplete(Ref<SceneObject> go) { NpcObject::InstantiateComplete(go); }

void CarrierNpcObject::SetInEffectActive(bool state) {
    if (!mInEffectObj || IsDead()) return;
    mInEffectObj->SetActive(state);
    if (state && Transform()) mInEffectObj->Transform()->SetLocalPosition(Transform()->LocalPosition());
}

}  // namespace kage
