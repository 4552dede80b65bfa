// What a unit does on its own side as the server kills or revives it, the effect of an NPC's removal, and where
// combat numbers float over it.
#include <limits>
#include <string>

#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "common/player_prefs_manager.h"
#include "config/world/npc_data.h"
#include "fx/effect_manager.h"
#include "net/model/game_scene_obj.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_role.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/weapon_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/move/move_component.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

// The grey screen lasts until the revival ends it.
constexpr int kGreyUntilRevived = std::numeric_limits<int>::max();
constexpr std::string_view kWorldWarBattleNpc = "WorldWarBattleNpc";
constexpr std::string_view kGuideNpc = "GuideNpc";
constexpr std::string_view kTrapNpc = "TrapNpc";
// NPCs below this role guid keep their plates in death.
constexpr int64_t kPlateKeepingGuid = 10;
// The NPC scripts whose rows name a removal effect.
constexpr std::string_view kDestroyEffectScripts[] = {"NormalNpc", "SkillNpc",   "EventNpc",  "GuideNpc",
                                                      "ConvoyNpc", "SpecialNpc", "PartnerNpc"};

// Matches the whole name with case, so a script that merely begins with a listed name does not
// count.
bool HasDestroyEffectRow(std::string_view script) {
    for (const std::string_view name : kDestroyEffectScripts) {
        if (name == script) return true;
    }
    return false;
}

}  // namespace

// Works from the Dead property, with mIsDead as the state before the change. The two branches run
// only on a real transition; a repeated Dead of 1 skips them but still refreshes the weapon effect
// and the plate below.
void IUnitObject::OnDeadChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject) {
        // Without data the unit counts as dead, and none of the side effects of dying are run.
        mIsDead = true;
        return;
    }
    const int dead = DataObject->QueryPropInt("Dead");
    const bool role = UnitKinds::IsRole(*this);
    const bool npc = UnitKinds::IsNpc(*this);
    if (dead == 0 && mIsDead) {
        if (AnimatorComponent) {
            // Automatic movement is stopped before idle is forced.
            StopAutoMove(true, true);
            AnimatorComponent->ForcePlayAction(std::string(ActionDefine::Idle), true, false, 0);
        }
        if (role) {
            if (const auto cameras = CameraManager::Instance()) {
                cameras->CloseColorGray();
                cameras->ResetCamera();
            }
        }
        // The cast is unchecked and relies on npc being tested first, as the one to RoleObject
        // below relies on role.
        if (npc && Script() == kWorldWarBattleNpc) static_cast<NpcObject*>(this)->ClearSealEffect();
    } else if (dead == 1 && !mIsDead) {
        // A role, player or other unit with a mover is always stopped; an NPC only while its
        // motion mode is MMODE_MOTION.
        if (MoveComponent && (!npc || CurrentMotionMode == ClientConstDefine::MMODE_MOTION))
            MoveComponent->StopAutoMoveDead();
        const auto cameras = CameraManager::Instance();
        if ((role || npc) && AnimatorComponent && cameras) cameras->EndCamera(Ident.ToString());
        if (role) {
            if (cameras) cameras->StartColorGray(kGreyUntilRevived);
            static_cast<RoleObject*>(this)->LockTargetClear();
        }
        if (MoveComponent) MoveComponent->mIsFly = false;
        if (FightComponent) FightComponent->ResetRim();
        if (const auto units = UnitObjectManager::Instance()) units->SetRemoveWorldNpc(this);
    }
    // Set only after both branches, which need the old value. Any value other than 1 counts as
    // alive here.
    mIsDead = dead == 1;
    if (WeaponComponent) WeaponComponent->SetFMEffectShow(mIsDead);
    if (UnitKinds::IsPlayer(*this) && HudComponent) {
        if (const auto plate = HudComponent.As<HUDRole>()) plate->SetPlayerCureTeamIcon();
    }
    // A guide's health bar is hidden on each call, alive or dead. The return keeps its plate from
    // being freed below.
    if (Script() == kGuideNpc) {
        if (const auto plate = HudComponent.As<HUDRole>()) plate->HideHpUnit();
        return;
    }
    if (!mIsDead || !HudComponent) return;
    HudComponent->UpdateHp(0);
    // A dead NPC with RGuid 9 keeps its plate, now showing zero; one with RGuid 10 goes on to lose
    // it, unless it is a WorldWarBattleNpc.
    if (npc && (Script() == kWorldWarBattleNpc || RGuid < kPlateKeepingGuid)) return;
    // Roles and players keep their plates through death, ready for a revival.
    if (!role && !UnitKinds::IsPlayer(*this)) FreeHUD();
}

void IUnitObject::PlayDestroyEffect() {
    if (!UnitKinds::IsNpc(*this)) return;
    const auto prefs = PlayerPrefsManager::Instance();
    // Without stored preferences the quality counts as Mid, which plays no effect, since only High
    // passes the last test.
    const std::string quality = prefs ? prefs->GameOptions_Quality() : std::string(GameDefine::GameQuality::Mid);
    const std::string script = Script();
    int effectId = 0;
    if (HasDestroyEffectRow(script) || UnitKinds::IsLocalUnit(*this)) {
        if (quality == GameDefine::GameQuality::Low) return;
        const auto row = NpcData::GetNpcItem(ConfigId());
        if (!row) return;
        effectId = row->DestroyEffect;
    } else if (script == kTrapNpc) {
        const auto row = NpcData::GetTrapNpcItem(ConfigId());
        if (!row) return;
        effectId = row->DestroyEffect;
    }
    // A non-local unit whose script is neither listed nor TrapNpc arrives with effectId still 0
    // and ends here, as does a row that names no effect.
    if (effectId == 0 || quality != GameDefine::GameQuality::High) return;
    if (const auto effects = EffectManager::Instance()) effects->PlayEffect(this, Position(), effectId, nullptr, false);
}

void IUnitObject::ShowBloodNumber(int num, int type) {
    const auto huds = HUDManager::Instance();
    if (!huds) return;
    // The first point that exists wins: BossHurtPoint, then HeadPoint, then the unit's own
    // transform, so numbers have an anchor even on a unit without either point.
    const Ref<SceneTransform> anchor = BossHurtPoint ? BossHurtPoint : HeadPoint ? HeadPoint : Transform();
    huds->ShowBloodNumber(UnitKinds::IsRole(*this), anchor, num, type);
}

void IUnitObject::OnHpChange(const std::string& /*propName*/) {
    if (HudComponent && DataObject) HudComponent->UpdateHp(DataObject->QueryPropInt("HpRatio"));
    // Sent even when there is no plate or data to update. It carries Ident, so that a receiver can
    // tell whose health changed.
    if (const auto events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::MainPanel_UpdateBlood, Any::Of(Ident));
}

}  // namespace kage
