// The clip events of the local player's combo and bow: the releases and hit reports they send, the bow's local
// projectiles, the hit-shape search of a melee hit frame, the extend callbacks of the hero chains, the blur and the
// camera shake, and the partner NPC's skill.
#include <cmath>
#include <limits>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "camera/camera_manager.h"
#include "camera/camera_shake.h"
#include "camera/kotrel_blur.h"
#include "combat/buff_component.h"
#include "combat/client_battle_manager.h"
#include "combat/projectile_step.h"
#include "combat/skill_component.h"
#include "combat/step_text.h"
#include "common/player_prefs_manager.h"
#include "config/combat/skill_constants.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "net/model/game_scene_obj.h"
#include "resources/resources_define.h"
#include "scene/story_play_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/partner_npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Clip events number the combo steps 1 to 5. A step within these bounds can still lie beyond a
// shorter attack list, which is why the events also test the looked-up skill for -1.
constexpr int kComboSteps = 5;
// The bow skill that looses three arrows: straight, left and right.
constexpr int64_t kThreeArrowSkill = 20110204;
// A boss's hit effect lives this long at its hit point.
constexpr float kBossHitEffectSeconds = 3;
// The costume panel hides the world, so nothing shakes behind it.
constexpr std::string_view kCostumePanel = "Panel_ShiZhuang";

bool PlayingStory() {
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    return story && story->PlayCGing;
}

bool LowQuality() { return PlayerPrefsManager::Instance()->GameOptions_Quality() == "Low"; }

bool InPvp() { return ClientBattleManager::Instance()->BattleType == BattleTypeEnum::PVP; }

// HasBuff gives -1 when no buff of the kind is held; a missing unit or buff component counts the
// same.
bool HasBuffOfKind(const Ref<IUnitObject>& unit, BuffType kind) {
    return unit && unit->BuffComponent && unit->BuffComponent->HasBuff(kind) != -1;
}

// The NPC kinds whose shakes the player feels.
bool NpcTypeShakes(int npcType) { return npcType == 3 || npcType == 7 || npcType == 9 || npcType == 15; }

}  // namespace

// Records which combo step is under way. SkillId is set in every battle type, because
// SkillControlState and the later hit events read it; only the report to the server is limited to
// PVP.
void SkillComponent::OnSendAttack2Server(int step) {
    if (!IsLocalRole() || step < 1 || step > kComboSteps || PlayingStory()) return;
    CheckAttackList();
    const int64_t skill = GetAttackSkillByIndex(step - 1);
    if (skill < 0) return;
    SkillId = skill;
    if (!InPvp()) return;
    ClientBattleManager::Instance()->ReleaseAttack2Server(UnitObject, SkillId, UnitObject->Position());
}

// Handles a melee hit frame. The parameter holds the combo step and the hit shape, both counted
// from 1: "2,1" takes the second skill of the list and the first shape of its row.
void SkillComponent::OnSkillReleaseStartIndexEvent(std::string param) {
    if (!IsLocalRole() || !InPvp()) return;
    const int step = StepInt(PieceAt(param, ',', 0));
    const int shape = StepInt(PieceAt(param, ',', 1));
    if (step < 1 || step > kComboSteps) return;
    // The hit frame fills the list itself, so it does not depend on an earlier attack press or
    // send event having done so.
    CheckAttackList();
    const int64_t skill = GetAttackSkillByIndex(step - 1);
    if (skill < 0) return;
    // Must be set before CheckTargets, which takes no skill argument and reads the shapes of
    // SkillId.
    SkillId = skill;
    if (!HasBuffOfKind(UnitObject, BuffType_11)) CheckTargets(shape);
    if (!SkillData::GetSkillInfo(SkillId)) {
        Log::Error("skill null:{}", SkillId);
        return;
    }
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // The hit-stop needs a target found here and no camera animation running. ActionPoint counts
    // hurt indexes from 0, so shape 1 is passed as 0.
    if (!mTargets.IsEmpty() && !(cameras && cameras->IsCameraAnimation())) ActionPoint(SkillId, shape - 1);
    // The server decides the hits, so the report goes out with or without targets here.
    ClientBattleManager::Instance()->SendSpecialSkill2Server(SkillId, ObjID::zero, Vector3{}, SkillIndex);
}

// Leaves its result in mTargets, which the hit-stop test and PlayAttackBeHurtEffectAndSound read
// afterwards. The list is cleared first, so every early return leaves it empty instead of holding
// the targets of an earlier hit.
bool SkillComponent::CheckTargets(int rangeIndex) {
    mTargets.Clear();
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(SkillId);
    if (!row || !UnitObject) return false;
    const Shared<List<std::string>> ids = row->GetRangeIds();
    // A missing list counts as length 0, so the range test below turns every index away before ids
    // is dereferenced.
    const int count = ids ? static_cast<int>(ids->Count()) : 0;
    // A number below 1, as from a hit frame without one, names no shape either.
    if (rangeIndex > count || rangeIndex < 1) {
        Log::Error("range id 范围不对:{} rangeIndex:{} length:{}", SkillId, rangeIndex, count);
        return false;
    }
    const std::string& idText = (*ids)[rangeIndex - 1];
    const Shared<SkillRangeInfo> shape = SkillData::GetSkillRangeInfo(IntOr(idText));
    if (!shape) {
        Log::Error("skillRange is null:{}", idText);
        return false;
    }
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return false;
    const Vector3 at = UnitObject->Position();
    // Without a transform the search faces the fixed world forward instead of the unit's own
    // direction.
    const Vector3 forward = UnitObject->Transform() ? UnitObject->Transform()->Forward() : Vector3::Forward();
    // The two numbers change their role with the shape: the second parameter is the radius of
    // circle, sector and ball, and the third is read only by sector and rectangle.
    const float radius = StepFloat(shape->HitShapeParam2);
    const float third = StepFloat(shape->HitShapeParam3);
    // Into the component's own list: the registry's shared result changes under every other holder.
    switch (shape->mHitType) {
        case SkillRangeType_CircleTarget:
            units->GetEnemysInCircle(UnitObject, at, forward, radius, 0, false, mTargets);
            break;
        case SkillRangeType_Sector:
            units->GetEnemysInSector(UnitObject, at, forward, radius, third, mTargets);
            break;
        case SkillRangeType_CircleBall:
            units->GetEnemysInBall(UnitObject, at, forward, radius, 0, mTargets);
            break;
        case SkillRangeType_Rect:
            // The rectangle takes the third parameter ahead of the second, the reverse of the
            // sector, and gets no position of its own. Swapping the two would turn the hit area on
            // its side.
            units->GetEnemysInRect(UnitObject, forward, third, radius, mTargets);
            break;
        // An unknown shape type searches nothing, so the cleared list gives false.
        default:
            break;
    }
    return !mTargets.IsEmpty();
}

// Reports a bow shot and stores its aim in RemotePosition, which OnRemoteReleaseStartIndexEvent
// later uses as the end point of the local arrows. The idle index is reset before the step is
// checked, so even a bad step resets it.
void SkillComponent::OnSendRemote2Server(int step) {
    if (!IsLocalRole() || PlayingStory()) return;
    if (UnitObject->AnimatorComponent) UnitObject->AnimatorComponent->ResetIdleIndex();
    CheckAttackList();
    // Step 0 is logged as an error, while other steps outside 1 to 5 are dropped silently below.
    if (step == 0) {
        Log::Error("OnSendRemote2Server error:{}", step);
        return;
    }
    if (step < 1 || step > kComboSteps) return;
    const int64_t skill = GetAttackSkillByIndex(step - 1);
    if (skill < 0) return;
    SkillId = skill;
    if (!InPvp()) return;
    // The unchecked cast rests on the IsLocalRole test at the top; without that test it could be
    // applied to a unit that is no role.
    const RoleObject& role = static_cast<const RoleObject&>(*UnitObject);
    const float range = UnitObject->mParabolaDistance();
    ObjID target = ObjID::zero;
    if (const Ref<IUnitObject> lock = role.mLockTarget) {
        RemotePosition = lock->Position();
        // The aim is the lock's position at any distance, but the target is named only inside the
        // range. With a range of 10, a lock 12 away gives its position and a zero id, and so does
        // one at exactly 10.
        if (Vector3::Distance(UnitObject->Position(), RemotePosition) < range) target = lock->Ident;
    } else {
        const Vector3 forward = UnitObject->Transform() ? UnitObject->Transform()->Forward() : Vector3::Forward();
        // Without a lock the shot is aimed at the point a full range straight ahead of the unit.
        RemotePosition = UnitObject->Position() + forward * range;
    }
    ClientBattleManager::Instance()->ReleaseRemoteAttack2Server(UnitObject, target, SkillId, RemotePosition);
}

// Creates the arrows that the player sees, in any battle type. It looks up the skill again from
// its own step, then flies each arrow towards the stored RemotePosition.
void SkillComponent::OnRemoteReleaseStartIndexEvent(int step) {
    if (!IsLocalRole()) return;
    CheckAttackList();
    if (step < 1 || step > kComboSteps) return;
    const int64_t skill = GetAttackSkillByIndex(step - 1);
    if (skill < 0) return;
    SkillId = skill;
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(SkillId);
    if (!row) {
        Log::Error("skill null:{}", SkillId);
        return;
    }
    // Other step types have no arrow to fly here, so they end quietly and without a log entry.
    if (row->mSkillStepType != SkillStepType::Skill_Parabola) return;
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    const RoleObject& role = static_cast<const RoleObject&>(*UnitObject);
    const float range = UnitObject->mParabolaDistance();
    // Measured from where the unit stands now, not from where it stood when the shot was reported.
    // A distance of 5 with a range of 10 gives a share of 0.5, and 12 gives 1.2, since nothing
    // caps it.
    const float distance = Vector3::Distance(UnitObject->Position(), RemotePosition);
    // A unit without a bow range would fly an arc of infinite height.
    const float share = range > 0 && std::isfinite(distance) ? distance / range : 0;
    const int count = SkillId == kThreeArrowSkill ? 3 : 1;
    const std::string skillText = std::to_string(SkillId);
    // Each arrow gets a step object of its own, because the side flags differ: arrow 0 has
    // neither, arrow 1 has mLeft and arrow 2 has mRight. A single shot runs only arrow 0.
    for (int arrow = 0; arrow < count; ++arrow) {
        const Shared<Common_Skill_Parabola> flight =
            ISkillStep::CreateSkillStep(row->mSkillStepType, skillText, 1).As<Common_Skill_Parabola>();
        // Also ends the loop for the remaining arrows, which would ask for the same step type and
        // id.
        if (!flight) return;
        flight->mLeft = arrow == 1;
        flight->mRight = arrow == 2;
        flight->mFollowTarget = role.mLockTarget;
        flight->mEndPos = RemotePosition;
        flight->mDiatancePer = share;
        flight->SkillIndex = SkillIndex;
        flight->mMaxDistance = range;
        // The flight's fields are filled before OnInit, and the effect manager gets the step last,
        // so it never holds a half-filled one.
        flight->OnInit(UnitObject, SkillId, 1);
        effects->AddSkillStep(flight);
    }
}

// Goes from the unit's config id to its NPC row, from there to the skill pack, and casts the
// pack's normal skill at the unit's own position. There is no IsLocalRole test, as the caster is
// an NPC. It calls the battle manager directly, so SkillId and a running skill movement stay
// untouched.
void SkillComponent::OnPartnerSkillEvent() {
    if (!UnitObject) return;
    const Shared<NpcItem> npc = NpcData::GetNpcItem(UnitObject->ConfigId());
    if (!npc) {
        Log::Error("OnPartnerSkillEvent npcData is null:{}", UnitObject->ConfigId());
        return;
    }
    const Shared<NpcSkillPak> pack = NpcData::GetNpcSkillPak(npc->SkillStr);
    if (!pack) {
        Log::Error("OnPartnerSkillEvent() nsp is null:{}", npc->SkillStr);
        return;
    }
    ClientBattleManager::Instance()->ReleaseSkill(UnitObject, pack->NormalSkill, UnitObject->Position());
}

// The first callback under a key wins and a second one is ignored, so replacing it takes a
// RemoveSkillExptendCallBack first.
void SkillComponent::AddSkillExptendCallBack(std::string key, ExptendCallBack callback) {
    if (!mExptendCallBacks || mExptendCallBacks->Contains(key)) return;
    mExptendCallBacks->Set(std::move(key), std::move(callback));
}

// Removes whatever is stored under the key, whoever added it. A caller that shares a key can ask
// HoldsSkillExptendCallBack first whether the entry is still its own.
void SkillComponent::RemoveSkillExptendCallBack(std::string key) {
    if (mExptendCallBacks) mExptendCallBacks->Remove(key);
}

// True only when the key exists and its entry equals the given callback, so a key taken by another
// callback gives false.
bool SkillComponent::HoldsSkillExptendCallBack(std::string_view key, const ExptendCallBack& callback) const {
    const ExptendCallBack* found = mExptendCallBacks ? mExptendCallBacks->Find(key) : nullptr;
    return found && *found == callback;
}

// A key without an entry is ignored, so a clip may fire the event when nothing has been registered
// for it.
void SkillComponent::OnSkillExptendCallBackEvent(std::string key) {
    if (!mExptendCallBacks) return;
    const ExptendCallBack* found = mExptendCallBacks->Find(key);
    if (!found) return;
    // A copy: the callback may remove itself, or clear the component.
    const ExptendCallBack callback = *found;
    callback();
}

// Switches on a blur that belongs to the shared camera, hence the local role test: another unit's
// clip must not blur the player's view.
void SkillComponent::OnAnimatorBlurStartEvent() {
    if (LowQuality() || !IsLocalRole()) return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (cameras && cameras->mBlur) cameras->mBlur->SetEnabled(true);
}

void SkillComponent::OnAnimatorBlurEndEvent() {
    if (LowQuality() || !IsLocalRole()) return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (cameras && cameras->mBlur) cameras->mBlur->SetEnabled(false);
}

// Filters by whose clip fired the event before touching the camera. A PlayerObject never shakes
// it, a partner does so only with a master role, other NPCs only by their kind, and a unit of none
// of these classes always passes this filter.
void SkillComponent::OnCameraShakeEvent(int shakeId) {
    if (!UnitObject || LowQuality()) return;
    if (const Ref<GUIManager> views = GUIManager::Instance(); views && views->HasView(kCostumePanel)) return;
    if (dynamic_cast<PlayerObject*>(UnitObject.Get())) return;
    // Tested ahead of the general NPC case, so a partner is judged by its master and not by its
    // NpcType.
    if (dynamic_cast<PartnerNpcObject*>(UnitObject.Get())) {
        if (!UnitObject->MasterRole()) return;
    } else if (dynamic_cast<NpcObject*>(UnitObject.Get())) {
        if (!NpcTypeShakes(UnitObject->NpcType)) return;
    }
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // Only a camera animation with CameraAnimationBoss set holds the shake back; during other
    // animations it still plays.
    if (cameras && cameras->IsCameraAnimation() && cameras->CameraAnimationBoss) return;
    const Shared<CameraShakeInfo> row = SkillData::GetCameraShakeInfo(shakeId);
    if (!row) {
        Log::Error("CameraShakeInfo is null:{}", shakeId);
        return;
    }
    // The text needs at least three parts: "0.5,2,10" passes on 0.5, 2 and 10. With fewer parts
    // the method returns and the shake is dropped too, while an empty text skips only the blur.
    if (!row->mRadioBlur.empty()) {
        const List<std::string> parts = Split(row->mRadioBlur, ',');
        if (parts.Count() < 3) {
            Log::Error("RadioBlur param error:{}", Join(parts, ","));
            return;
        }
        if (cameras) cameras->StartRadioBlur(StepFloat(parts[0]), StepFloat(parts[1]), StepInt(parts[2]));
    }
    if (_CameraShake::instance) {
        _CameraShake::instance->DoShake(row->mNumofShakes, row->mShakeAmount, row->mRotationAmount, row->mDistance,
                                        row->mSpeed, row->mDecay, row->mGuiShakeModifier, row->mMultiplyByTimeScale,
                                        row->mPingpong);
    }
}

// Plays the hit on each unit in mTargets, so CheckTargets has to have run for this hit first. The
// effect comes from one of three sources: a buff that replaces it, the nearest hit point of a big
// boss, or the plain effect id.
void SkillComponent::PlayAttackBeHurtEffectAndSound(int effectId, int soundId) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects || !UnitObject) return;
    // A copy: a hit effect's callback may search again.
    const List<Ref<IUnitObject>> targets = mTargets;
    for (const Ref<IUnitObject>& target : targets) {
        if (!target) continue;
        // Anything but -1 is used as the id of the buff row whose mEffectAdd replaces the normal
        // hit effect. If that row is missing, no effect plays but the sounds still do.
        const int64_t replacing = target->BuffComponent ? target->BuffComponent->HasBuff(BuffType_5) : -1;
        // Only an NPC with a data object gets its row looked up; other targets leave npc null and
        // take the plain effect at the end.
        const Shared<NpcItem> npc = target->DataObject && dynamic_cast<NpcObject*>(target.Get())
                                        ? NpcData::GetNpcItem(target->ConfigId())
                                        : nullptr;
        if (replacing != -1) {
            if (const Shared<BuffInfo> buff = SkillData::GetBuffInfo(replacing)) {
                effects->PlayEffect(target, buff->mEffectAdd, 0.0f, nullptr, 0.0f);
            }
        } else if (npc && npc->IsBigBoss) {
            Ref<SceneTransform> nearest;
            float best = std::numeric_limits<float>::infinity();
            for (const Ref<SceneTransform>& point : target->WorldBossHitPoint) {
                if (!point) continue;
                const float distance = Vector3::Distance(point->Position(), UnitObject->Position());
                // Distance is measured from the attacker, so the effect shows on the side being
                // hit. The test for an empty nearest accepts the first point even if its distance
                // is not finite, when the comparison with best would be false.
                if (!nearest || distance < best) {
                    nearest = point;
                    best = distance;
                }
            }
            // A boss whose hit points are all empty shows no effect, but the sounds below still
            // play.
            if (nearest) {
                const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(effectId);
                if (!row) {
                    Log::Info("play effect null:{}", effectId);
                    return;
                }
                // Skill effects have a folder for each quality level: with the quality "Low" and a
                // row path "a/b" the path ends in "Low/a/b". Other effects follow the base path
                // directly.
                const std::string path = row->mIsSkill ? ResourcesDefine::GetSkillEffectPath() +
                                                             PlayerPrefsManager::Instance()->GameOptions_Quality() +
                                                             "/" + row->mSkillEffectPath
                                                       : ResourcesDefine::GetSkillEffectPath() + row->mSkillEffectPath;
                effects->PlayEffect(UnitObject, nearest, nearest->Position(), true, true, path, false, nullptr, 0,
                                    kBossHitEffectSeconds, 0, false, row->mIsSkill);
            }
        } else {
            effects->PlayEffect(target, effectId, 0.0f, nullptr, 0.0f);
        }
        // The same sound id goes to both managers, and each is skipped on its own if missing, so
        // one works without the other.
        if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance()) sounds->PlayAudio(soundId, target);
        if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) {
            audio->PlayAudio(soundId, target->Object());
        }
    }
}

}  // namespace kage
