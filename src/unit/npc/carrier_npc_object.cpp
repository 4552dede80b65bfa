/*
 * Looks up the role-change data for a rideable NPC and keeps one looping effect on it from
 * creation to teardown. The effect arrives through a callback, so mInEffectObj stays null between
 * the request and its completion. LoadEffectCallBack then holds the instance, and ClearInEffect
 * hands it back to the pool.
 */
#include "unit/npc/carrier_npc_object.h"

#include "base/numbers.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "config/world/npc_data.h"
#include "fx/effect_manager.h"
#include "resources/pool_manager.h"

namespace kage {

void CarrierNpcObject::CreateObject() {
    NpcObject::CreateObject();
    // A model id that is not a whole number parses to nothing, and skillData is then null.
    const std::optional<int64_t> form = TryParseInt64(ModelId);
    skillData = form ? SkillData::GetChangeRoleInfo(*form) : nullptr;
    ShowLoadEffect();
}

void CarrierNpcObject::InstantiateComplete(Ref<SceneObject> go) { NpcObject::InstantiateComplete(go); }

void CarrierNpcObject::DestroyObject() {
    // The effect was requested with this unit's transform, so it goes back to the pool before the
    // base class tears the unit down.
    ClearInEffect();
    NpcObject::DestroyObject();
}

void CarrierNpcObject::ShowLoadEffect() {
    const Shared<NpcItem> row = npcConfigData();
    // A request still under way does not count as held: two calls in quick succession can both
    // load an effect, and LoadEffectCallBack then returns the second.
    if (ScriptText() == "WorldWarCannon" || !row || row->EventLoadEffect <= 0 || mInEffectObj) return;
    ClearInEffect();
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    const Ref<CarrierNpcObject> self(this);
    // Not a method delegate: a completion that arrives after the teardown must still give the looping effect back.
    effects->PlayEffect(Position(), row->EventLoadEffect, Transform(), true,
                        EffectCallBack([self](Ref<SceneObject> go) {
                            if (self && !self->IsDestroyed) return self->LoadEffectCallBack(go);
                            if (go) {
                                if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(go, false);
                            }
                        }));
}

void CarrierNpcObject::ClearInEffect() {
    if (mInEffectObj) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(mInEffectObj, false);
    }
    mInEffectObj = nullptr;
}

void CarrierNpcObject::LoadEffectCallBack(Ref<SceneObject> obj) {
    // One boarding effect at a time: a second that arrives goes back.
    if (mInEffectObj && obj && obj != mInEffectObj) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(obj, false);
        return;
    }
    mInEffectObj = obj;
}

void CarrierNpcObject::SetInEffectActive(bool state) {
    // Once the unit is dead, the effect keeps the visibility it had.
    if (!mInEffectObj || IsDead()) return;
    mInEffectObj->SetActive(state);
    if (state && Transform()) mInEffectObj->Transform()->SetLocalPosition(Transform()->LocalPosition());
}

}  // namespace kage
