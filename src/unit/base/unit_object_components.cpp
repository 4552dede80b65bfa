// Which unit gets which component, added get-or-add so that a pooled model's disabled components serve again, and
// their release at teardown or at a model swap.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "audio/audio_event_manager.h"
#include "base/dynamic_cast.h"
#include "camera/shadow_occlusion.h"
#include "combat/arrow_aim_component.h"
#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "common/log_manager.h"
#include "config/combat/change_role_data.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/physics/character_controller.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "ui/hud/hud.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/attachment_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/live_component.h"
#include "unit/anim/script_anim_compnent.h"
#include "unit/anim/weapon_awatar.h"
#include "unit/anim/weapon_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/fly_component.h"
#include "unit/move/hang_component.h"
#include "unit/move/move_component.h"
#include "unit/npc/local_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// The components that an NPC's script must allow.
enum Allowed : uint16_t {
    // Each component is one bit, so a row of kNpcScripts can hold a set of them and Allows can
    // test one with a single AND. EventNpc's row, for instance, is 1 + 4 + 8 + 32 + 128 = 173.
    kAnimator = 1 << 0,
    kSkill = 1 << 1,
    kFight = 1 << 2,
    kMove = 1 << 3,
    kWeapon = 1 << 4,
    kFsm = 1 << 5,
    kScriptAnim = 1 << 6,
    kBuff = 1 << 7,
    kAttachment = 1 << 8,
};

// Bits 0 to 8 set, 511 in all. A tenth component needs this mask widened too, or the rows built on
// kAll would refuse it.
constexpr uint16_t kAll = 0x1ff;

struct ScriptComponents {
    std::string_view script;
    uint16_t allowed;
};

// Names are matched whole and with case against Script(). A script without a row is refused every
// component that Allows guards, so a new NPC script needs a row here before its units can animate,
// move or fight.
constexpr ScriptComponents kNpcScripts[] = {
    {"NormalNpc", kAll},
    {"NinjaArenaNpc", kAll},
    {"PartnerNpc", kAll},
    {"GroupPKNpc", kAll},
    {"GroupPKNormalNpc", kAll},
    {"GeneralNpc", kAll},
    {"PatrolNpc", kAll},
    {"SummonNpc", kAll},
    {"TrajactoryNpc", kAll},
    {"QuestFlowNpc", kAll},
    {"SkillNpc", kAll},
    {"ConvoyNpc", kAll},
    {"Mounts", kAll},
    {"WorldWarMounts", kAll},
    {"WorldWarCannon", kAll},
    {"WorldWarBattleNpc", kAll},
    {"ShadowNpc", kAll},
    {"BonfireAffectNpc", kAll},
    {"GuideNpc", kAll},
    {"CondottiereNpc", kAll},
    {"MapNpc", kAll & ~kAnimator},
    {"HoldingWeddingNpc", kAll & ~kAnimator},
    {"QteNpc", kAll & ~kAnimator},
    {"TrapNpc", kAll & ~kWeapon & ~kAttachment},
    {"SpecialNpc", kAll & ~kWeapon & ~kAttachment},
    {"GroupNpc", kAll & ~kWeapon & ~kAttachment},
    {"EventNpc", kAnimator | kFight | kMove | kFsm | kBuff},
    {"FunctionNpc", kAnimator},
    {"ControllerNpc", kAnimator},
    {"GroupPKGatherNpc", kAnimator},
    {"OcclusionAttackingNpc", kAnimator},
    {"ObstructNpc", kAnimator},
    {"WorldWarFlag", kBuff},
};

// Any other unit passes; so does a client-local NPC for the animator and the mover.
bool Allows(IUnitObject& unit, Allowed component) {
    if (!DynamicCast<NpcObject>(&unit)) return true;
    // This comes before the table lookup, so a local NPC gets its animator and mover even where
    // its script has no row or a row that withholds them. Its other components still go by the
    // table.
    if ((component == kAnimator || component == kMove) && DynamicCast<LocalUnitObject>(&unit)) return true;
    const std::string script = unit.Script();
    for (const ScriptComponents& entry : kNpcScripts) {
        // The first matching row decides. FunctionNpc holds only bit 1, so asking for kMove gives
        // 1 & 8 = 0 and a refusal, while asking for kAnimator gives 1 & 1 and passes.
        if (entry.script == script) return (entry.allowed & component) != 0;
    }
    return false;
}

bool IsRoleOrPlayer(const IUnitObject& unit) {
    return DynamicCast<const RoleObject>(&unit) || DynamicCast<const PlayerObject>(&unit);
}

// A slot's component is cleared, disabled and forgotten; it stays on the model for the next unit that takes it.
template <class T>
void Release(Ref<T>& slot) {
    if (slot) {
        slot->Clear();
        slot->SetEnabled(false);
    }
    // Emptied even when nothing was held, so a later Add call has to look the component up on
    // whatever model the unit has by then.
    slot = nullptr;
}

// The same for one on the holder, which is removed at once since the holder goes to the next unit.
template <class T>
void Remove(Ref<T>& slot) {
    if (slot) {
        slot->Clear();
        SceneObject::DestroyImmediate(slot);
    }
    slot = nullptr;
}

}  // namespace

// Fills the caller's own slot and returns it, so callers can test the result before they call
// Init. Without a host the slot is emptied and the result is null, which makes them skip Init.
template <class T>
Ref<T> IUnitObject::TakeComponent(Ref<T>& slot, Ref<SceneObject> host) {
    if (!host) return slot = nullptr;
    slot = host->GetComponent<T>();
    if (!slot) slot = host->AddComponent<T>();
    if (slot) {
        // A component found on a pooled model was disabled by Release, so it has to be switched on
        // again. The owner is set here, before the caller's Init runs, and replaces the unit that
        // held the model earlier.
        slot->SetEnabled(true);
        slot->UnitObject = this;
    }
    return slot;
}

void IUnitObject::AddAnimator() {
    if (!Allows(*this, kAnimator) || !TakeComponent(AnimatorComponent, ModelObject)) return;
    AnimatorComponent->Init();
    // AddMoveBase makes the same check, so it runs after whichever of the animator and the mover
    // is added last.
    CheckFirstMove();
}

void IUnitObject::AddSkillBase() {
    // The permission is tested first: a refused unit's slot is not touched and nothing is added to
    // its model. The other guarded Add methods rely on the same order.
    if (Allows(*this, kSkill) && TakeComponent(SkillComponent, ModelObject)) SkillComponent->Init();
}

void IUnitObject::AddFightBase() {
    if (Allows(*this, kFight) && TakeComponent(FightComponent, ModelObject)) FightComponent->Init();
}

void IUnitObject::AddWeaponBase() {
    if (Allows(*this, kWeapon) && TakeComponent(WeaponComponent, ModelObject)) WeaponComponent->Init();
}

void IUnitObject::AddFSMBase(bool takeUpMotion) {
    if (!Allows(*this, kFsm) || !TakeComponent(FSMComponent, ModelObject)) return;
    FSMComponent->Init();
    // Motion is taken up only after Init, and only for a role or player whose caller asked for it;
    // NPCs never reach OnMoving from here.
    if (takeUpMotion && IsRoleOrPlayer(*this)) OnMoving();
}

void IUnitObject::AddLiveBase() {
    // There is no bit for this component in Allowed, so every unit with a model gets it, whatever
    // its script. The same goes for auto-fight and arrow aiming.
    if (TakeComponent(LiveComponent, ModelObject)) LiveComponent->Init();
}

void IUnitObject::AddAutoFightBase() {
    if (!TakeComponent(AutoFightComponent, ModelObject)) return;
    AutoFightComponent->Init();
    // The component was cleared when its last unit released it, so the setting is put back from
    // LastAutoFight after Init.
    AutoFightComponent->SetAutoFight(LastAutoFight);
}

void IUnitObject::AddScriptAnimBase() {
    if (Allows(*this, kScriptAnim) && TakeComponent(ScriptAnimCompnent, ModelObject)) ScriptAnimCompnent->Init();
}

void IUnitObject::AddAttachmentBase() {
    if (Allows(*this, kAttachment) && TakeComponent(AttachmentComponent, ModelObject)) AttachmentComponent->Init();
}

void IUnitObject::AddArrowAIMIKBase() {
    if (TakeComponent(ArrowAIMComponent, ModelObject)) ArrowAIMComponent->Init();
}

void IUnitObject::AddMoveBase() {
    // The mover sits on the holder and not on the model, so a model swap leaves it in place. A
    // repeated call finds the same component again and initialises it anew.
    if (!Allows(*this, kMove) || !TakeComponent(MoveComponent, Object())) return;
    const bool roleOrPlayer = IsRoleOrPlayer(*this);
    // A flyer or hanger that the unit already has is kept as it is: a model swap must not reset a flight or a hang.
    if (roleOrPlayer) {
        if (!FlyComponent && TakeComponent(FlyComponent, Object())) {
            FlyComponent->Initialize();
            FlyComponent->UnitObject = this;
        }
        if (!HangComponent && TakeComponent(HangComponent, Object())) {
            HangComponent->Initialize();
            HangComponent->UnitObject = this;
        }
    }
    MoveComponent->Initialize();
    float speed = DataObject ? DataObject->QueryPropFloat("MoveSpeed") : 0;
    // A NaN would slip past the test for negatives, since each comparison with it is false;
    // isfinite catches it along with the infinities. A speed of -1 is logged and becomes 0. A unit
    // without DataObject also gets 0, but without a log entry.
    if (!std::isfinite(speed) || speed < 0) {
        LogManager::LogError("unit ", ObjectID, " has the move speed ", speed, "; it stands still");
        speed = 0;
    }
    MoveComponent->mSpeed = speed;
    // Initialising again would otherwise add MoveState a second time. Clearing drops every
    // listener, so others have to subscribe after this call.
    MoveComponent->moveListener.Clear();
    MoveComponent->moveListener.Add({this, &IUnitObject::MoveState});
    CheckFirstMove();
    if (!roleOrPlayer) return;
    // Brings the hang into line with IsClimbing. Climbing without HANG starts one, HANG without
    // climbing stops it, and where the two agree nothing is restarted, which keeps a running hang
    // intact.
    const bool climbing = IsClimbing();
    if (climbing && mMoveType != GameDefine::MoveType::HANG) {
        mMoveType = GameDefine::MoveType::HANG;
        if (HangComponent) HangComponent->StartHang();
    } else if (!climbing && mMoveType == GameDefine::MoveType::HANG && HangComponent) {
        HangComponent->StopHang();
    }
}

// The buff list lives on the holder, so that it survives a model swap, and goes with the unit at teardown.
void IUnitObject::AddBuffBase() {
    if (!Allows(*this, kBuff)) return;
    // A list that the unit already holds is not looked up again, but it is still initialised on
    // each call.
    if (!BuffComponent && !TakeComponent(BuffComponent, Object())) return;
    BuffComponent->UnitObject = this;
    BuffComponent->Init();
}

// Only the local player's model listens; the sound manager's own listener then falls silent.
void IUnitObject::AddAudioListener() {
    if (!ModelObject) return;
    const Ref<AudioListener> listener = ModelObject->GetComponent<AudioListener>();
    if (!DynamicCast<RoleObject>(this)) {
        // A listener on any other unit's model is taken off, so that sound is not heard from that
        // unit's position.
        if (listener) SceneObject::Destroy(listener);
        return;
    }
    if (!listener) ModelObject->AddComponent<AudioListener>();
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->SetGlobalAudioLitener(false);
}

// With status false the controller's current shape is saved and the one from data applied; with
// true the saved shape returns. Calls must therefore alternate, starting with false: a second
// false would save the replacement shape over the first. A null data makes either call do nothing.
void IUnitObject::SetCharacterCtrl(bool status, Shared<ChangeRoleData> data) {
    if (!MoveComponent || !MoveComponent->CharacterCtrl || !data) return;
    const Ref<CharacterController> controller = MoveComponent->CharacterCtrl;
    if (status) {
        controller->SetCenter(characterContrlData.center);
        controller->SetRadius(characterContrlData.radius);
        return;
    }
    characterContrlData.center = controller->Center();
    characterContrlData.radius = controller->Radius();
    controller->SetCenter(data->CtrlCenter);
    controller->SetRadius(data->CtrlRadius);
}

// Changes the radius alone and saves it in the same characterContrlData as the other overload, so
// the two must not be nested. If the radius goes from 0.5 to 1.2 here, true brings back 0.5.
void IUnitObject::SetCharacterCtrl(bool status, float radius) {
    if (!MoveComponent || !MoveComponent->CharacterCtrl) return;
    const Ref<CharacterController> controller = MoveComponent->CharacterCtrl;
    if (status) {
        controller->SetRadius(characterContrlData.radius);
        return;
    }
    characterContrlData.radius = controller->Radius();
    controller->SetRadius(radius);
}

// With freeHud true the unit is torn down; with false only its model is given up, and the mover,
// buffs, flyer, hanger and plate stay for the next model. Whatever sits on the model must be
// released before the model is pooled below, because another unit may take it from there.
void IUnitObject::DestroyComponent(bool freeHud) {
    Release(AnimatorComponent);
    Release(SkillComponent);
    Release(FSMComponent);
    if (freeHud) {
        Remove(MoveComponent);
        Remove(BuffComponent);
        Remove(FlyComponent);
        Remove(HangComponent);
    } else if (BuffComponent) {
        BuffComponent->Show(false);
    }
    Release(AttachmentComponent);
    Release(ArrowAIMComponent);
    Release(WeaponComponent);
    Release(AutoFightComponent);
    Release(FightComponent);
    Release(LiveComponent);
    Release(ScriptAnimCompnent);
    if (IsRoleOrPlayer(*this)) ClearJewelry();
    if (freeHud) FreeHUD();
    if (const Ref<ShadowOcclusion> occlusion = ShadowOcclusion::Instance())
        occlusion->UndoShadowOcclusionMaterial(this);
    if (ModelObject) {
        if (const Ref<AudioListener> listener = ModelObject->GetComponent<AudioListener>()) {
            // Removed and not merely disabled, unlike the slots above, and at once, so that the
            // model does not carry a listener into the pool.
            SceneObject::DestroyImmediate(listener);
        }
    }
    if (HeadPoint) HeadPoint->SetLocalPosition(HeadPointLocalPos);
    // Forgotten once pooled, so that a second release cannot pool it again under another unit.
    if (ModelObject) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) {
            // Without a pool manager nobody would take the model over, so it is destroyed instead.
            pool->AddPool(ModelObject, false);
        } else {
            SceneObject::Destroy(ModelObject);
        }
    }
    ModelObject = nullptr;
    // The points found on first use lie in the pooled model, which the next unit may take.
    ModelHeadPoint = nullptr;
    CarryPoint = nullptr;
    LiftPoint = nullptr;
    EmbracePoint = nullptr;
    CollectQuickRunEffect();
    if (mWeaponAwatar) mWeaponAwatar->ClearWeapon();
}

}  // namespace kage
