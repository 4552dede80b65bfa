// The replay of the server's skill casts on the units of the scene: the start of a cast (701 stage 1), each result
// of a cast on one unit (701 stage 4), the server's acceptance of a cast (702) and its cancellation (706). The server
// decides every cast and hit; this only shows them. A message that does not fit its layout is logged and dropped.
#include <iterator>
#include <string>

#include "combat/buff_component.h"
#include "combat/client_battle_manager.h"
#include "combat/skill_component.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "common/interfaces/i_partner_release_skill_panel.h"
#include "common/log_manager.h"
#include "config/combat/buff_info.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_rows.h"
#include "config/social/partner_data.h"
#include "config/world/npc_data.h"
#include "fx/effect_manager.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var_list.h"
#include "resources/resources_define.h"
#include "scene/game_scene_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/script_anim_compnent.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/replay_decoding.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Stage = GameDefine::SKILL_STAGE;
using B = EffectBehaviour;

constexpr std::string_view kPartnerPanel = "PartnerReleaseSkillPanel";
constexpr std::string_view kArenaNpc = "NinjaArenaNpc";
// Partner skills carry these attack types.
constexpr int kPartnerAttackTypes[] = {8, 2};
// Under a buff of this type the local player's own casts are replayed like anyone else's.
constexpr int kReplayOwnCastsBuff = 11;
// A sender with a buff of this type gives its knock-backs the buff row's extra hurt effect.
constexpr int kExtraHurtEffectBuff = 2;
// Frames of the local player's input that a knock-back takes.
constexpr int kKnockFrames = 6;
// How high a double-fly throws the hurt effect, metres.
constexpr float kDoubleFlyLift = 1.8f;
// How far above a point the ground is looked for, metres.
constexpr float kGroundSearch = 0.5f;
// No cast index, for the releases that have none of their own.
constexpr int64_t kNoSkillIndex = -1;

// For reactions that do not take their hit type from the effect row.
constexpr int kNormalHit = static_cast<int>(ClientConstDefine::HitType::NormalHit);

// Returns nothing, so that a handler can log and leave in one statement, as in "return
// Dropped(...)".
void Dropped(std::string_view message, const std::string& error) {
    LogManager::LogWarning("dropped message ", message, ": ", error);
}

void Raise(uint16_t id, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

// The walkable ground under a point, or the point where there is no navigation.
Vector3 OnGround(Vector3 point) {
    // Only the height changes; x and z stay as the server sent them.
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance())
        point.y = nav->GetGroundHeight(point, kGroundSearch);
    return point;
}

bool IsPlayerKind(const IUnitObject& unit) { return UnitKinds::IsRole(unit) || UnitKinds::IsPlayer(unit); }

// An NPC that its row lets be pushed about by hurt effects.
bool MovableNpc(const IUnitObject& unit) {
    if (!UnitKinds::IsNpc(unit)) return false;
    // An NPC without a row counts as fixed. With a row, Fixed 0 can be pushed and Fixed 1 cannot.
    const Shared<NpcItem> row = NpcData::GetNpcItem(unit.ConfigId());
    return row && row->Fixed < 1;
}

// The text anchor of a unit: its boss hurt point, its head point, or its transform.
Ref<SceneTransform> NumberAnchor(const IUnitObject& unit) {
    if (unit.BossHurtPoint) return unit.BossHurtPoint;
    if (unit.HeadPoint) return unit.HeadPoint;
    return unit.Transform();
}

void ForcePlay(IUnitObject& unit, std::string_view action, bool dead = false) {
    if (unit.AnimatorComponent) unit.AnimatorComponent->ForcePlayAction(std::string(action), true, dead, 0);
}

// For example, 4294967301 is 2^32 + 5 and plays effect 5.
void PlayEffectOn(Ref<IUnitObject> unit, int64_t effectId) {
    // Effect ids are 32-bit; a wider one is used as its low bits.
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlayEffect(unit, static_cast<int>(static_cast<uint32_t>(effectId)), false, nullptr);
}

// Whether the local player's own cast is shown already by its own skill code.
bool NeedsNoReplay(const IUnitObject& caster) {
    if (!UnitKinds::IsRole(caster)) return false;
    // HasBuff gives -1 when the unit has no such buff. So a local player without the buff, or
    // without a buff component, needs no replay, and one who has the buff does.
    return !caster.BuffComponent || caster.BuffComponent->HasBuff(BuffType(kReplayOwnCastsBuff)) == -1;
}

// The state that one result shares between the steps of its behaviour.
struct Hit {
    // Present, along with its skill, animator and fight components: SKILLSTAGE_EFFECT tests all of
    // them before it builds a Hit, so the behaviours use them without a test.
    Ref<IUnitObject> unit;
    // Null when the sender is not in the registry, so each use has to test it.
    Ref<IUnitObject> sender;
    // The stage, like the row and the registry, is held by reference. A Hit is good only for the
    // call that plays it and must not be kept in a timer or callback.
    const EffectStage& stage;
    const EffectTypeRow& row;
    const UnitObjectManager& units;
};

// Players react to a blow from anyone, but a movable NPC only to one from the local player. Other
// NPCs, and blows between other units, show no reaction here.
void HurtReaction(const Hit& hit, int hitType, float lift) {
    IUnitObject& unit = *hit.unit;
    const Ref<RoleObject> local = LocalPlayer();
    const bool fromLocal = hit.sender && local && hit.sender == Ref<IUnitObject>(local);
    if (IsPlayerKind(unit) || (fromLocal && MovableNpc(unit)))
        unit.AnimatorComponent->PlayHurtEffectStartIndexEvent(lift, hit.sender, hitType);
}

// Unlike HurtReaction, a movable NPC reacts whoever struck it. The sender is a parameter of its
// own so that Spurt can pass none.
void OpenHurtReaction(const Hit& hit, Ref<IUnitObject> sender, float lift) {
    IUnitObject& unit = *hit.unit;
    if (IsPlayerKind(unit) || MovableNpc(unit))
        unit.AnimatorComponent->PlayHurtEffectStartIndexEvent(lift, sender, kNormalHit);
}

void HitPosition(const Hit& hit) {
    // Without a sender the last known position stays.
    if (hit.sender) hit.unit->SkillComponent->BeSkillPos = hit.sender->Position();
}

// False when the behaviour ends here: an arena NPC's blow on the local player goes no further.
bool HurtList(const Hit& hit) {
    // Only an NPC's blow on the local player concerns the list; other pairs pass through with
    // true. The arena NPC is turned away before it could be added.
    if (!hit.sender || !UnitKinds::IsNpc(*hit.sender) || !UnitKinds::IsRole(*hit.unit)) return true;
    if (hit.sender->ScriptText() == kArenaNpc) return false;
    if (const Ref<RoleObject> role = hit.unit.As<RoleObject>()) role->AddHurtList(hit.sender->Ident);
    return true;
}

// The Hp property is compared with the damage of this one blow: at 30 Hp a blow of 30 throws the
// NPC to the ground and one of 29 does not. CheckRoleHpDead is called for other units too,
// whatever the damage.
void KillingBlowCheck(const Hit& hit, int damage) {
    IUnitObject& unit = *hit.unit;
    if (UnitKinds::IsNpc(unit) && unit.AnimatorComponent && unit.DataObject &&
        damage >= unit.DataObject->QueryPropInt(ClientConstDefine::Hp)) {
        ForcePlay(unit, ActionDefine::GetHitGround);
        const Ref<RoleObject> local = LocalPlayer();
        if (hit.sender && local && hit.sender == Ref<IUnitObject>(local)) unit.Turn2Target(hit.sender);
    }
    UnitObjectManager::CheckRoleHpDead(hit.unit, damage);
}

void Report(const Hit& hit, int value, int category, int type) {
    hit.unit->FightComponent->Hurt(hit.sender, value, category, type);
}

// Shared by Damage and Parry. The report takes the value negated, the killing-blow check takes it
// as sent: 120 is reported as -120 and compared with Hp as 120. With hurtList set, an arena NPC's
// blow on the local player ends before that check; a parry goes on to it.
void DamageLike(const Hit& hit, bool hurtList) {
    const EffectStage& s = hit.stage;
    hit.unit->SkillComponent->BeSkillId = s.skillId;
    HurtReaction(hit, hit.row.hitType, 0);
    HitPosition(hit);
    Report(hit, -s.value, s.category, hit.row.reportType);
    if (hurtList && !HurtList(hit)) return;
    KillingBlowCheck(hit, s.value);
}

// Differs from DamageLike in three ways: the reaction is a normal hit whatever the row says, a
// kill effect is played, and the hurt list is not touched, so the killing-blow check is reached
// each time.
void InstantKill(const Hit& hit) {
    const EffectStage& s = hit.stage;
    hit.unit->SkillComponent->BeSkillId = s.skillId;
    HurtReaction(hit, kNormalHit, 0);
    HitPosition(hit);
    Report(hit, -s.value, s.category, hit.row.reportType);
    PlayEffectOn(hit.unit, ResourcesDefine::mSecKillEffect);
    KillingBlowCheck(hit, s.value);
}

void WillHit(const Hit& hit) {
    IUnitObject& unit = *hit.unit;
    unit.SkillComponent->BeSkillId = hit.stage.skillId;
    HitPosition(hit);
    // This component is not among those tested before the Hit was built, so it may be absent.
    if (unit.ScriptAnimCompnent) {
        unit.ScriptAnimCompnent->PlayAbilityAnimation(0);
        unit.ScriptAnimCompnent->PlayAbilitySound();
    }
    HurtReaction(hit, kNormalHit, 0);
}

// The local player loses control for the length of the push, while an NPC is turned to face the
// sender. The action played at the end is named by the message, not by the row.
void Knock(const Hit& hit) {
    IUnitObject& unit = *hit.unit;
    if (UnitKinds::IsRole(unit)) {
        if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) control->SetUnControl(kKnockFrames);
    }
    if (UnitKinds::IsNpc(unit) && hit.sender) unit.Turn2Target(hit.sender);
    if (hit.sender && hit.sender->BuffComponent) {
        // HasBuff returns the id of the buff it found, which is then the key of its row; -1 means
        // none.
        const int64_t buff = hit.sender->BuffComponent->HasBuff(BuffType(kExtraHurtEffectBuff));
        if (buff != -1) {
            if (const Shared<BuffInfo> row = SkillData::GetBuffInfo(buff))
                unit.SkillComponent->BeEffectAddId = row->mEffectAdd;
        }
    }
    unit.SkillComponent->BeSkillId = hit.stage.skillId;
    HurtReaction(hit, kNormalHit, 0);
    HitPosition(hit);
    ForcePlay(unit, hit.stage.action);
}

void Spurt(const Hit& hit) {
    // A flag of 0 ends the behaviour before anything on the unit is changed.
    if (hit.stage.flag == 0) return;
    hit.unit->SkillComponent->BeSkillId = hit.stage.skillId;
    OpenHurtReaction(hit, nullptr, 0);
    ForcePlay(*hit.unit, hit.stage.action);
}

void DoubleFly(const Hit& hit) {
    hit.unit->SkillComponent->BeSkillId = hit.stage.skillId;
    // Same steps as Spurt, but the sender is passed on and the hurt effect is raised by 1.8 m
    // instead of 0.
    OpenHurtReaction(hit, hit.sender, kDoubleFlyLift);
    ForcePlay(*hit.unit, hit.stage.action);
}

void StepState(const Hit& hit) {
    // Works on the effects of the cast, found by its uuid; the unit that was hit is not touched.
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->ChangeSkillState(hit.stage.uuid);
}

// A value of 50 is reported as 50, or as -50 with minus set. A zero is left out only when the row
// has skipZero; otherwise it is reported as 0.
void ValueReport(const Hit& hit, bool minus) {
    const EffectStage& s = hit.stage;
    if (hit.row.skipZero && s.value == 0) return;
    Report(hit, minus ? -s.value : s.value, s.category, hit.row.reportType);
}

// The value is passed as 0 and the type carries the meaning, so this suits words rather than
// amounts.
void ShowTextNumber(const IUnitObject& unit, int type) {
    if (const Ref<HUDManager> hud = HUDManager::Instance())
        hud->ShowBloodNumber(UnitKinds::IsRole(unit), NumberAnchor(unit), 0, type);
}

void DodgeText(const Hit& hit) {
    const bool unitIsRole = UnitKinds::IsRole(*hit.unit);
    // Shown only when the local player dodged or was dodged; between two other units the text
    // stays out.
    if (unitIsRole || (hit.sender && UnitKinds::IsRole(*hit.sender))) ShowTextNumber(*hit.unit, hit.row.reportType);
}

void Shield(const Hit& hit) {
    // The shield's number is always of category 1.
    constexpr int kShieldCategory = 1;
    // The message's own category and value are not used here.
    Report(hit, 0, kShieldCategory, hit.row.reportType);
    PlayEffectOn(hit.unit, ResourcesDefine::mShieldEffect);
}

void DeathAction(const Hit& hit) {
    IUnitObject& unit = *hit.unit;
    unit.SkillComponent->BeSkillId = hit.stage.skillId;
    // Calls the animator directly, with no sender and no lift, because NPCs get no hurt effect on
    // death, movable or not.
    if (IsPlayerKind(unit)) unit.AnimatorComponent->PlayHurtEffectStartIndexEvent(0, nullptr, kNormalHit);
    bool stays = false;
    if (UnitKinds::IsNpc(unit)) {
        const Shared<NpcItem> row = NpcData::GetNpcItem(unit.ConfigId());
        // An NPC that may not be moved in death plays GetHitDead; one without a row falls like the
        // others, with GetHitGround. Both are played with the dead flag set.
        stays = row && row->DeadCantDisplace;
    }
    ForcePlay(unit, stays ? ActionDefine::GetHitDead : ActionDefine::GetHitGround, true);
}

// The step type of the skill decides: a Pallumo_Stunt is announced as an event with the unit's
// Ident, a melee attack plays its flash effect if the row names one, other types show nothing.
void Flash(const Hit& hit) {
    const Shared<SkillInfo> skill = SkillData::GetSkillInfo(hit.stage.skillId);
    if (!skill) return;
    if (skill->mSkillStepType == "Pallumo_Stunt") {
        Raise(ClientEventDefine::Role_Stunt, Any::Of(hit.unit->Ident));
    } else if (skill->mSkillStepType == "Attack_Melee" && skill->mSkillFlashEffect != 0) {
        PlayEffectOn(hit.unit, skill->mSkillFlashEffect);
    }
}

void WillBreak(const Hit& hit) {
    IUnitObject& unit = *hit.unit;
    // For this behaviour the message's value is the new will info, not damage, so nothing is
    // reported to the fight component.
    unit.SetWillInfo(hit.stage.value);
    ForcePlay(unit, ActionDefine::BreakWill);
    unit.SkillComponent->BeSkillId = hit.stage.skillId;
    unit.SetWillLoopEffect(false);
    PlayEffectOn(hit.unit,
                 UnitKinds::IsNpc(unit) ? ResourcesDefine::mWillBreakEffect : ResourcesDefine::mWillBreakEffectPlayer);
    ShowTextNumber(unit, hit.row.reportType);
}

void ChainLine(const Hit& hit) {
    const Shared<SkillInfo> skill = SkillData::GetSkillInfo(hit.stage.skillId);
    // Stays 0 when the skill has no row or no hurt effects. The line itself is still requested,
    // from the ids in the message, so it does not depend on the Hit's sender.
    int64_t second = 0;
    if (skill) {
        if (const Shared<List<int>> hurt = skill->GetSkillBeHurtEffect(); hurt && hurt->Count() > 0)
            second = (*hurt)[0];
    }
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlayServerEffect("LINE_EFFECT2", hit.stage.effectId, hit.stage.sender, hit.stage.receiver, second);
}

// The effect goes to the units listed in the message, and the unit that was hit gets it only if it
// is in that list. Ids that are not in the registry are passed over.
void Strike(const Hit& hit) {
    for (const ObjID& id : hit.stage.ids) {
        if (const Ref<IUnitObject> target = hit.units.FindUnitObjectByIdent(id))
            PlayEffectOn(target, hit.stage.effectId);
    }
}

void HitIndex(const Hit& hit) {
    hit.unit->SkillComponent->BeSkillId = hit.stage.skillId;
    // The value field carries the index of the hit here, so it must not be read as damage.
    hit.unit->SkillComponent->BeSkillIndex = hit.stage.value;
}

struct BehaviourEntry {
    EffectBehaviour behaviour;
    // A plain function pointer, which lets the table stay constexpr. Lambdas fit as long as they
    // capture nothing.
    void (*play)(const Hit&);
};

// One entry for each behaviour, in the order of EffectBehaviour.
constexpr BehaviourEntry kBehaviours[] = {
    {B::Nothing, [](const Hit&) {}},
    {B::Damage, [](const Hit& hit) { DamageLike(hit, true); }},
    {B::Parry, [](const Hit& hit) { DamageLike(hit, false); }},
    {B::InstantKill, InstantKill},
    {B::WillHit, WillHit},
    {B::Knock, Knock},
    {B::Spurt, Spurt},
    {B::DoubleFly, DoubleFly},
    {B::ValueReport, [](const Hit& hit) { ValueReport(hit, false); }},
    {B::MinusValueReport, [](const Hit& hit) { ValueReport(hit, true); }},
    {B::DodgeText, DodgeText},
    {B::Shield, Shield},
    {B::DeathAction, DeathAction},
    {B::Flash, Flash},
    {B::StepState, StepState},
    {B::WillBreak, WillBreak},
    {B::Taunt, [](const Hit& hit) { PlayEffectOn(hit.unit, ResourcesDefine::mTauntEffect); }},
    {B::ChainLine, ChainLine},
    {B::Strike, Strike},
    {B::HitIndex, HitIndex},
};

// SKILLSTAGE_EFFECT uses a behaviour's number as its index in the table, so entry i must hold
// behaviour i. With Damage (1) and Parry (2) swapped, index 1 would hold 2 and the result is
// false.
constexpr bool InBehaviourOrder() {
    for (size_t i = 0; i < std::size(kBehaviours); ++i) {
        if (static_cast<size_t>(kBehaviours[i].behaviour) != i) return false;
    }
    // Catches entries left out at the end: HitIndex is 19, so 20 entries are expected. A behaviour
    // added after HitIndex has to take its place in this line.
    return std::size(kBehaviours) == static_cast<size_t>(B::HitIndex) + 1;
}
static_assert(InBehaviourOrder(), "kBehaviours must hold every EffectBehaviour, in order");

// A cast that the server started (701 stage 1) or accepted (702), to be released on the targets it names.
struct Cast {
    int64_t uuid = 0;
    int64_t skillId = 0;
    ObjID caster;
    // Handed on with one target, a point or a list of units; a list of points never gets one.
    int64_t skillIndex = kNoSkillIndex;
    // Whether a point target is dropped onto the walkable ground under it.
    bool pointOnGround = false;
    // Logged with the skill id when the skill has no row.
    std::string_view missingSkill;
};

// Common end of messages 701 and 702: the kind of target picks the PlaySkillEffect overload. None,
// or a number that matches no kind, releases nothing, though the caster's SkillId has been set by
// then.
void ReleaseOnTargets(UnitObjectManager& units, IUnitObject& caster, const Cast& cast, const CastTargets& t) {
    if (!SkillData::GetSkillInfo(cast.skillId)) {
        LogManager::LogError(cast.missingSkill, cast.skillId);
        return;
    }
    // A caster without a skill component gets no release from here, although PlaySkillEffect
    // itself can do without one.
    if (!caster.SkillComponent) return;
    caster.SkillComponent->SkillId = cast.skillId;
    switch (static_cast<CastTargetKind>(t.kind)) {
        case CastTargetKind::Target: {
            const Ref<IUnitObject> target = units.FindUnitObject(t.target);
            // A target that is not in the registry does not stop the release: its id is passed on
            // with the point (0, 0, 0), and PlaySkillEffect then finds no target.
            const Vector3 at = target ? target->Position() : Vector3(0, 0, 0);
            units.PlaySkillEffect(cast.uuid, cast.skillId, cast.caster, t.target, at.x, at.y, at.z, cast.skillIndex);
            break;
        }
        case CastTargetKind::Position: {
            const Vector3 at = cast.pointOnGround ? OnGround(t.point) : t.point;
            units.PlaySkillEffect(cast.uuid, cast.skillId, cast.caster, ObjID::zero, at.x, at.y, at.z, cast.skillIndex);
            break;
        }
        case CastTargetKind::MultiPosition:
            units.PlaySkillEffect(cast.uuid, cast.skillId, cast.caster, t.points, kNoSkillIndex);
            break;
        case CastTargetKind::MultiTarget:
            units.PlaySkillEffect(cast.uuid, cast.skillId, cast.caster, t.ids, cast.skillIndex);
            break;
        case CastTargetKind::None:
            break;
    }
}

// The skill row and the caster of a release, the caster's SkillId set; both empty, the missing one logged, when
// either is not there.
struct Release {
    Shared<SkillInfo> skill;
    Ref<IUnitObject> caster;
};

// Both fields are filled or both are empty, so callers need to test only the caster before they
// read the skill.
Release StartRelease(const UnitObjectManager& units, int64_t skillId, ObjID casterId) {
    Release release{SkillData::GetSkillInfo(skillId), nullptr};
    if (!release.skill) {
        LogManager::LogError("OnUnitSkillSuccess null:", skillId);
        return {};
    }
    release.caster = units.FindUnitObject(casterId);
    if (!release.caster) {
        LogManager::LogError("IUnitObject null:", casterId.ToString());
        return {};
    }
    if (release.caster->SkillComponent) release.caster->SkillComponent->SkillId = skillId;
    return release;
}

}  // namespace

// ---- Message 701

void UnitObjectManager::OnUnitObjectAction(const VarList& args) {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // Until the scene is ready the message is ignored, not stored for later.
    if (!scenes || !scenes->SceneReady()) return;
    switch (args.GetInt(kFirstArgument)) {
        case Stage::SKILLSTAGE_EFFECT:
            SKILLSTAGE_EFFECT(args);
            break;
        case Stage::SKILLSTAGE_BEGIN:
            SKILLSTAGE_BEGIN(args);
            break;
        default:
            break;
    }
}

// Other players are stopped, turned and released; the local player is neither stopped nor turned,
// but still released; units of other kinds are turned and get a warning instead.
void UnitObjectManager::SKILLSTAGE_BEGIN(const VarList& args) {
    BeginStage stage;
    std::string error;
    if (!ReadBeginStage(args, stage, error)) return Dropped("701 begin", error);
    const Ref<IUnitObject> caster = FindUnitObject(stage.caster);
    if (!caster) return;
    const bool role = UnitKinds::IsRole(*caster);
    const bool player = UnitKinds::IsPlayer(*caster);
    // Another player whose model has no resource is left out before it is stopped or turned.
    if (player && caster->IsEmptyRes) return;
    if (player || UnitKinds::IsNpc(*caster)) caster->Stop();
    if (!role && !player) {
        caster->RotateAroundY(stage.facing, true);
        // The raw message is handed on, not the decoded stage.
        NPCWarning(args);
        return;
    }
    if (player) caster->RotateAroundY(stage.facing, true);
    if (role) SetPartnerSkillView(caster, stage.skillId);
    ReleaseOnTargets(*this, *caster,
                     {.uuid = stage.uuid,
                      .skillId = stage.skillId,
                      .caster = stage.caster,
                      .skillIndex = stage.skillIndex,
                      .pointOnGround = true,
                      .missingSkill = "SKILLSTAGE_BEGIN null:"},
                     stage.targets);
}

void UnitObjectManager::SKILLSTAGE_PREPARE(const VarList& args) {
    const int64_t skillId = args.GetInt64(4);
    const Ref<IUnitObject> caster = FindUnitObject(args.GetObject(5));
    if (!SkillData::GetSkillInfo(skillId)) {
        LogManager::LogError("SKILLSTAGE_PREPARE null:", skillId);
        return;
    }
    if (!caster) return;
    // The time comes in thousandths: 1500 is passed on as 1.5.
    PlaySkillWarning(caster, skillId, static_cast<float>(args.GetInt(6)) / 1000.0f);
}

void UnitObjectManager::SKILLSTAGE_EFFECT(const VarList& args) {
    EffectStage stage;
    std::string error;
    if (!ReadEffectStage(args, stage, error)) return Dropped("701 effect", error);
    const Ref<IUnitObject> unit = FindUnitObject(stage.unit);
    // The behaviours count on these components, so a unit that lacks one is skipped here for all
    // of them. Taking a test out means adding it to each behaviour that uses the component.
    if (!unit || unit->IsEmptyRes || !unit->SkillComponent || !unit->AnimatorComponent || !unit->FightComponent) return;
    const EffectTypeRow* row = EffectTypeOf(stage.type);
    // A type without a row in the effect table is ignored without a log entry.
    if (!row) return;
    const Hit hit{unit, FindUnitObject(stage.sender), stage, *row, *this};
    // The index is in range because the static_assert ties the table to the enum.
    kBehaviours[static_cast<size_t>(row->behaviour)].play(hit);
}

// ---- Message 702

void UnitObjectManager::OnUnitSkillSuccess(const VarList& args) { PlaySkillSuccess(args); }

void UnitObjectManager::PlaySkillSuccess(const VarList& args) {
    SkillSuccess success;
    std::string error;
    if (!ReadSkillSuccess(args, success, error)) return Dropped("702", error);
    const Ref<IUnitObject> caster = FindUnitObject(success.caster);
    if (!caster) return;
    // Leaves skillIndex at -1 and pointOnGround at false, so an accepted cast keeps its point at
    // the height it was sent with.
    ReleaseOnTargets(*this, *caster,
                     {.uuid = success.uuid,
                      .skillId = success.skillId,
                      .caster = success.caster,
                      .missingSkill = "SKILLSTAGE_BEGIN skillinfo null:"},
                     success.targets);
}

// ---- Release routings

void UnitObjectManager::PlaySkillEffect(int64_t uuid, int64_t skillid, ObjID casterId, ObjID targetId, float x, float y,
                                        float z, int64_t skillIndex) {
    const auto [skill, caster] = StartRelease(*this, skillid, casterId);
    if (!caster) return;
    const Ref<IUnitObject> target = FindUnitObject(targetId);
    if (caster->SkillComponent) {
        caster->SkillComponent->SkillIndex = skillIndex;
        // Written even when the target is null, so that a lock from an earlier cast does not
        // linger.
        caster->SkillComponent->LockTarget = target;
    }
    const Shared<ClientBattleManager> battle = ClientBattleManager::Instance();
    // Asked only by the parabola, melee, Skill_Remote1 and Skill_Parabola steps. The others below
    // go ahead for the local player too, except rolls, which have a test of their own.
    const bool replay = !NeedsNoReplay(*caster);
    const Vector3 point(x, y, z);
    const std::string& type = skill->mSkillStepType;
    // Not part of the chain below: a parabola Skill_AOE1 is thrown here and then also released as
    // a played step.
    if (type == "Skill_AOE1" && skill->mIsParabolaAOE && replay) battle->OnServerReleaseRemote(caster, skillid, point);
    if (type == "Attack_Melee" || type == "Skill_Remote1") {
        if (replay) battle->OnServerReleaseAttack(caster, target, skillid);
    } else if (type == "Skill_MutiPositionFlyAOE") {
        // The one point goes in as a list of one, the form that the overload for several points
        // uses as well.
        battle->OnServerReleaseSkill(caster, skillid, uuid, List<Vector3>{point}, skillIndex);
    } else if (type == "Skill_Parabola") {
        if (replay) battle->OnServerReleaseRemote(caster, skillid, point);
    } else if (type == "Pallumo_Stunt") {
        if (UnitKinds::IsRole(*caster)) Raise(ClientEventDefine::Role_BeHurt, Any(false));
        // The stunt passes on neither the point nor the index it was called with.
        battle->OnServerReleaseSkill(caster, nullptr, skillid, uuid, Vector3(0, 0, 0), kNoSkillIndex);
    } else if (type == "Skill_Roll" || type == "Skill_RollBack") {
        // The local player's rolls are not replayed even under the buff that replays other casts.
        if (!UnitKinds::IsRole(*caster)) battle->OnServerReleaseRoll(caster, skillid);
    } else {
        static constexpr std::string_view kPlayedSteps[] = {
            "Pallumo_Gyrocore", "Pallumo_SAvatar", "Pallumo_DYGyrocore",  "Skill_AOE1",       "RoleSkill_Rotate",
            "Skill_DynamicAOE", "Skill_MutiAOE",   "Skill_MutiDirection", "Skill_TargetAOE1", "Attack_Dash",
            "Skill_Remote2",    "Skill_Remote3",   "Skill_Remote4",       "Skill_Remote5"};
        // A step type that is in neither the chain above nor this list plays nothing, so a new
        // type has to be added to be seen.
        for (const std::string_view played : kPlayedSteps) {
            if (type == played) {
                battle->OnServerReleaseSkill(caster, target, skillid, uuid, point, skillIndex);
                break;
            }
        }
    }
}

void UnitObjectManager::PlaySkillEffect(int64_t uuid, int64_t skillid, ObjID casterId, List<Vector3> points,
                                        int64_t skillIndex) {
    const auto [skill, caster] = StartRelease(*this, skillid, casterId);
    if (!caster) return;
    const std::string& type = skill->mSkillStepType;
    // Other step types have no use for several points and are ignored once the caster's SkillId is
    // set. The caster's SkillIndex and LockTarget are not changed by this overload.
    if (type == "Skill_MutiPositionAOE" || type == "Skill_MutiPositionFlyAOE")
        ClientBattleManager::Instance()->OnServerReleaseSkill(caster, skillid, uuid, std::move(points), skillIndex);
}

void UnitObjectManager::PlaySkillEffect(int64_t uuid, int64_t skillid, ObjID casterId, List<ObjID> ids,
                                        int64_t skillIndex) {
    const auto [skill, caster] = StartRelease(*this, skillid, casterId);
    if (!caster) return;
    // Only this step type takes a list of units. The ids are passed on as they came, without a
    // lookup here.
    if (skill->mSkillStepType == "Skill_MutiTargetAOE1")
        ClientBattleManager::Instance()->OnServerReleaseSkill(caster, std::move(ids), skillid, uuid, skillIndex);
}

void UnitObjectManager::SetPartnerSkillView(Ref<IUnitObject> unit, int64_t skillid) {
    if (!unit || !UnitKinds::IsRole(*unit)) return;
    const Shared<SkillInfo> skill = SkillData::GetSkillInfo(skillid);
    if (!skill) return;
    if (skill->mAttackType != kPartnerAttackTypes[0] && skill->mAttackType != kPartnerAttackTypes[1]) return;
    const Shared<PartnerSkillFeature> feature = PartnerData::GetPatnerFeatureData(skillid);
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!feature || !gui) return;
    // A panel that is open already is refilled in place. Otherwise the skill id is stored first
    // and the view created after it, so that the id is there when the view comes up.
    if (IPartnerReleaseSkillPanel* panel = gui->ViewAs<IPartnerReleaseSkillPanel>(kPartnerPanel)) {
        panel->InitPanel(feature);
        return;
    }
    IView::SetUIData(kPartnerPanel, Any(skillid));
    gui->CreateView(kPartnerPanel, true);
}

// ---- Message 706

void UnitObjectManager::OnCancelSkill(const VarList& args) {
    // Only the id in the message is announced; the unit is not looked up, so the event goes out
    // even for one that is not in the registry.
    Raise(ClientEventDefine::Skill_Cancel, Any::Of(args.GetObject(kFirstArgument)));
}

}  // namespace kage
