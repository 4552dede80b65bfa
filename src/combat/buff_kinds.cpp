/*
 * Presents the buffs that change a unit's pose, height, animation or look, or the local player's
 * controls and screen. Each override also runs the base's step: starts and updates run it first,
 * because the code after it works on the unit the base holds. Most ends undo their work before the
 * base's end, while the unit is still at hand. Kinds that touch the player's own controls or
 * screen check OwnerIsLocal, so other units' buffs leave them alone. Objects are reused, so
 * per-use fields are reset at a start or an end.
 */
#include "combat/buff_kinds.h"

#include <algorithm>

#include "base/any.h"
#include "combat/buff_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "fx/effect_manager.h"
#include "fx/ui_effect_manager.h"
#include "game_tools/material_util.h"
#include "net/model/game_scene_obj.h"
#include "resources/resources_define.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fight_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// The height from which the lifted unit looks for the ground when it lands.
constexpr float kLandRayHeight = 0.5f;
// The nine-tail aura's rim at rest.
constexpr float kRestRimIntensity = 0;
constexpr float kRestRimPower = 0.6f;

// An event without an argument carries an empty Any; with no event manager the event is dropped.
void Dispatch(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

// Does nothing without a unit or an animator, so callers need not check either.
void ForcePlay(const Ref<IUnitObject>& unit, std::string action) {
    if (unit && unit->AnimatorComponent) unit->AnimatorComponent->ForcePlayAction(std::move(action), true, false, 0);
}

// Whether the local player still carries a buff of `type`; the ending buff has left the list by now.
bool LocalRoleKeeps(BuffType type) {
    // HasBuff answers -1 when no such buff is found, so any other value, 0 included, means one
    // remains.
    const Ref<RoleObject> role = LocalPlayer();
    return role && role->BuffComponent && role->BuffComponent->HasBuff(type) != -1;
}

}  // namespace

// ---- 1: nine-tail aura

void BuffNineAura::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    IBuff::OnInit(unitId, buffId, owner);
    SetBuffEffect();
}
void BuffNineAura::SetBuffEffect() {}
void BuffNineAura::OnDestroy() {
    IBuff::OnDestroy();
    // Runs after the base's end because it needs the renderer alone, not the unit.
    if (mRenderer)
        MaterialUtil::SetRim(mRenderer->SharedMaterial(), kRestRimIntensity, kRestRimPower, Color{1, 1, 1, 1});
}

// ---- 3: reversed joystick

void BuffDirectRevert::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    IBuff::OnInit(unitId, buffId, owner);
    if (OwnerIsLocal()) SetBuffEffect();
}
void BuffDirectRevert::SetBuffEffect() {
    if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) control->mDirectionRevert = true;
}
void BuffDirectRevert::OnDestroy() {
    // Only the local player's own reversal ends it, and only when no other of its reversing buffs remains.
    const bool local = OwnerIsLocal();
    // Ownership was read above, so the test below does not depend on what the base leaves of the
    // owner.
    IBuff::OnDestroy();
    if (!local || LocalRoleKeeps(BuffType_3)) return;
    if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) control->mDirectionRevert = false;
}

// ---- 6: ferret

void BuffFerret::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    IBuff::OnInit(unitId, buffId, owner);
    ForcePlay(UnitObject, "FerretStart");
}
void BuffFerret::OnDestroy() {
    // Comes before the base's end, since the pose needs UnitObject.
    ForcePlay(UnitObject, "FerretDown");
    IBuff::OnDestroy();
}

// ---- 7: lift

void BuffYOffset::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    IBuff::OnInit(unitId, buffId, owner);
    SetBuffEffect();
}
void BuffYOffset::SetBuffEffect() {
    if (!UnitObject || !UnitObject->Transform()) return;
    const Vector3 at = UnitObject->Position();
    // Adds to the current height, so a second call in one use would lift the unit twice: from 3 to
    // 4, then to 5.
    UnitObject->SetPosition({at.x, at.y + kLift, at.z});
}
void BuffYOffset::OnDestroy() {
    if (UnitObject && UnitObject->Transform()) {
        const Vector3 at = UnitObject->Position();
        const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
        // Asks for the ground under the present position instead of subtracting kLift, because the
        // unit may have moved over higher or lower terrain meanwhile. A unit lifted from 3 to 4
        // that now stands over ground at 2.5 lands at 2.5. Without the nav mesh manager it keeps
        // its current height.
        const float ground = nav ? nav->GetGroundHeight(at, kLandRayHeight) : at.y;
        UnitObject->SetPosition({at.x, ground, at.z});
    }
    IBuff::OnDestroy();
}

// ---- 8: effect at the end

void BuffEffectAdd::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    IBuff::OnInit(unitId, buffId, owner);
    // A missing row sets 0 rather than leaving the id of the object's previous use.
    mEffectId = mBuffInfo ? mBuffInfo->mEffectAdd : 0;
}
void BuffEffectAdd::OnDestroy() {
    if (UnitObject && mEffectId != 0) {
        // Played before the base's end, as the effect is attached to the unit.
        if (const Ref<EffectManager> effects = EffectManager::Instance())
            effects->PlayEffect(UnitObject, mEffectId, 0.0f, nullptr, 0.0f);
    }
    IBuff::OnDestroy();
}

// ---- 10: fear

void BuffFear::OnUpdate() {
    IBuff::OnUpdate();
    if (!UnitObject || !UnitObject->AnimatorComponent) return;
    const Ref<AnimatorComponent> animator = UnitObject->AnimatorComponent;
    // Only the two idle states are overridden, so a hit or a skill in progress is not cut off; the
    // run resumes on the first update that finds the unit idle again.
    if (animator->isIdle() || animator->isFightIdle()) ForcePlay(UnitObject, "Run");
}

// ---- 12: stone

float BuffStone::StoneSpeed(float runSpeed, float runSpeedAdd) {
    // Written as a negated test so that NaN also gives 0; it keeps the division below from a zero
    // or negative base.
    if (!(runSpeed > 0)) return 0;
    // A base of 4 with a change of -1 gives 0.75; with a change of -5 it gives -0.25, which the
    // next line turns into 0.
    const float ratio = (runSpeed + runSpeedAdd) / runSpeed;
    return ratio > 0 ? ratio : 0;
}

void BuffStone::OnUpdate() {
    IBuff::OnUpdate();
    // Any of these parts may be absent; the update is then skipped and tried again on the next
    // one.
    if (!UnitObject || !UnitObject->AnimatorComponent || !UnitObject->AnimatorComponent->mAnimator ||
        !UnitObject->FightComponent || !UnitObject->DataObject)
        return;
    // Both properties are read on each update, so the animation follows speed changes that come
    // while the buff runs.
    const float runSpeed = UnitObject->DataObject->QueryPropFloat("RunSpeed");
    const float runSpeedAdd = UnitObject->DataObject->QueryPropFloat("RunSpeedAdd");
    // A base of 4 with a change of -3.95 leaves 0.05, which is at most 0.1, so the stone look
    // comes on. The flag makes this happen once per use; if the speed recovers, the look stays
    // until the buff ends.
    if (!mStonePlayed && runSpeed + runSpeedAdd <= kStoneAtSpeed) {
        mStonePlayed = true;
        UnitObject->FightComponent->SetEffectStone(true);
    }
    // Set whether or not the stone look is on, so playback picks up again as soon as the run speed
    // does.
    UnitObject->AnimatorComponent->mAnimator->speed = StoneSpeed(runSpeed, runSpeedAdd);
}
void BuffStone::OnDestroy() {
    // Cleared here so that the next use of this object can put the stone look on again.
    mStonePlayed = false;
    if (UnitObject && UnitObject->AnimatorComponent && UnitObject->AnimatorComponent->mAnimator)
        UnitObject->AnimatorComponent->mAnimator->speed = 1;
    // The material is reset even if the stone look was not put on in this use.
    if (UnitObject && UnitObject->Transform() && UnitObject->FightComponent) UnitObject->FightComponent->ResetMat();
    IBuff::OnDestroy();
}

// ---- 16: invisible

void BuffRoleInvisible::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    IBuff::OnInit(unitId, buffId, owner);
    if (OwnerIsLocal() && UnitObject->FightComponent) PlayInvisibleEffect();
}
void BuffRoleInvisible::OnDestroy() {
    // Covers an overlay that has already arrived; one still loading is caught by the check in the
    // callback.
    if (OwnerIsLocal()) DestroyInvisibleEffect();
    IBuff::OnDestroy();
}

void BuffRoleInvisible::PlayInvisibleEffect() {
    // Returns any overlay still held, so a repeated call does not leave two on screen.
    DestroyInvisibleEffect();
    const Ref<GUIManager> gui = GUIManager::Instance();
    // Ties the callback to this use of the object. A bare pointer could not tell this buff from a
    // later one that reuses the same memory.
    const UseRef<IBuff> use(this);
    const SceneObjectDelegate complete = [use](Ref<SceneObject> go) {
        // An overlay that arrives after its buff ended, or for another use of the object, goes straight back.
        BuffRoleInvisible* buff = use ? static_cast<BuffRoleInvisible*>(use.Get()) : nullptr;
        if (!buff || !buff->UnitObject) {
            if (go) UIEffectManager::DestoryEffect(go);
            return;
        }
        buff->LoadInvisibleEffectComplete(go);
    };
    UIEffectManager::GetUIEffect(ResourcesDefine::mRoleInvisableEffect, complete,
                                 gui ? gui->ExtendEffectParent() : nullptr, false, false);
}

void BuffRoleInvisible::LoadInvisibleEffectComplete(Ref<SceneObject> go) {
    // Replaces an overlay from an earlier request, but the same object delivered twice must not be
    // returned while it is being kept.
    if (mInvisibleEffect && mInvisibleEffect != go) UIEffectManager::DestoryEffect(mInvisibleEffect);
    mInvisibleEffect = go;
}

void BuffRoleInvisible::DestroyInvisibleEffect() {
    if (!mInvisibleEffect) return;
    // The field is emptied before the overlay is released, so a second call finds nothing to
    // release.
    UIEffectManager::DestoryEffect(std::exchange(mInvisibleEffect, nullptr));
}

// ---- 18: will lock

void BuffWillLock::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    IBuff::OnInit(unitId, buffId, owner);
    // Raised for any unit, not just the local player's, so the event carries the unit's Ident to
    // tell listeners which one is meant.
    if (UnitObject) Dispatch(ClientEventDefine::BuffWillLockAdd, Any::Of(UnitObject->Ident));
}
void BuffWillLock::OnDestroy() {
    // Must come before the base's end, because the event needs the unit's Ident.
    if (UnitObject) Dispatch(ClientEventDefine::BuffWillLockDel, Any::Of(UnitObject->Ident));
    IBuff::OnDestroy();
}

// ---- 19: grey skills

void BuffGreySkill::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    IBuff::OnInit(unitId, buffId, owner);
    // Needs no argument, since it is raised for the local player alone.
    if (OwnerIsLocal()) Dispatch(ClientEventDefine::BuffGreySkillAdd);
}
void BuffGreySkill::OnDestroy() {
    if (OwnerIsLocal()) Dispatch(ClientEventDefine::BuffGreySkillDel);
    IBuff::OnDestroy();
}

}  // namespace kage
