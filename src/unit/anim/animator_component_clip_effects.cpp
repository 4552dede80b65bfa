// The clip events that play effects and sounds: ground effects and footsteps of the local player, effects named by
// id, the current skill's step effect and sound, the hit effect, random sounds, and the weapon and buff events. An
// effect that arrives once this driver serves another unit goes straight back to the pool.
#include <cfloat>
#include <cstdint>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "combat/buff.h"
#include "combat/buff_component.h"
#include "combat/projectile_step.h"
#include "combat/skill_component.h"
#include "common/client_const_define.h"
#include "common/game_define.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/world/npc_data.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/resources_define.h"
#include "scene/dec_data_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/weather_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/clip_event_rules.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/anim/weapon_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Hit effects closer together than this on one unit, in seconds of real time, show once.
constexpr float kHurtEffectGap = 0.05f;
// Footstep and ground effects last this long, in seconds.
constexpr float kGroundEffectSeconds = 3;
// The three-arrow skill looses three projectiles.
constexpr int64_t kThreeArrowSkill = 20110204;
// OnAnimatorRandomSound draws below this number, from 0 to 99, and PickRandomSound compares the
// draw with the ranges read from the event's text.
constexpr int kRandomSoundDraws = 100;

// Without a preferences manager the answer is false, so ground and hit effects still play.
bool LowQuality() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->GameOptions_Quality() == GameDefine::GameQuality::Low;
}

// The result is the ground kind that the footstep, ripple and ground effect rules take. Without a
// decal manager it is 0, and those rules are still asked.
int GroundUnder(Vector3 position) {
    const Ref<DecDataManager> decals = DecDataManager::Instance();
    return decals ? decals->GetGridDec(position) : 0;
}

bool Raining() {
    const Ref<WeatherManager> weather = WeatherManager::Instance();
    return weather && weather->WeatherType == WEATHER_TYPE_RAIN;
}

// With no local player this answers false, so rain then counts as falling on open ground.
bool LocalPlayerIndoors() {
    const Ref<RoleObject> role = LocalPlayer();
    return role && role->InDoor();
}

void GiveBack(const Ref<SceneObject>& effect) {
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(effect, false);
}

// The list is emptied before the first effect goes back. A second call therefore finds nothing to
// return, and whatever is added while the loop runs lands in the fresh list instead of disturbing
// the iteration.
void GiveBackAll(List<Ref<SceneObject>>& effects) {
    for (const Ref<SceneObject>& effect : std::exchange(effects, {})) GiveBack(effect);
}

// The callback of an effect kept in `list`: a late arrival for a use that has ended goes back to the pool.
EffectCallBack KeepIn(AnimatorComponent* driver, List<Ref<SceneObject>> AnimatorComponent::*list) {
    // The lambda holds the driver together with its current use, not a bare pointer, because the
    // effect may arrive much later. `list` is a pointer to member, so one callback serves both
    // mSocialEffect and mEffectList.
    return [use = UseRef<AnimatorComponent>(driver), list](Ref<SceneObject> effect) {
        if (!effect) return;
        if (!use) return GiveBack(effect);
        ((*use).*list).Add(effect);
    };
}

// An empty result means the text was refused and already logged under the event's name. Callers
// leave at once, before they touch the effects that are running.
std::optional<List<int>> IdsOf(std::string_view event, std::string_view text) {
    std::optional<List<int>> ids = ParseClipIds(text);
    if (!ids) LogManager::LogWarning(event, " ignores the text \"", text, "\"");
    return ids;
}

}  // namespace

// The indoor test is about the local player, not this driver's unit. The events here ask it only
// after MakesGroundEffects, which lets no other unit through, so the two are the same.
bool AnimatorComponent::RainOutdoors() { return Raining() && !LocalPlayerIndoors(); }

// Callers rely on a true result to use UnitObject and its position without a further check. Low
// quality turns off the footstep sounds too, since OnRunAudioEventIndex asks the same question.
bool AnimatorComponent::MakesGroundEffects() const {
    return !LowQuality() && IsLocalPlayer(UnitObject) && UnitObject->Transform();
}

// UnitObject is not checked here, so each caller does it first. `placed` receives the effect once
// it exists; an event that must take its effect back later passes KeepIn.
void AnimatorComponent::PlayOnUnit(int effectId, float offsetY, Delegate<void(Ref<SceneObject>)> placed) {
    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
        effects->PlayEffect(UnitObject, effectId, 0, std::move(placed), offsetY);
    }
}

// Id 0 means no effect and is dropped here, so the jump events can pass on the result of
// GroundEffectId unchecked. The effect is given the unit's position at this moment, not a
// transform to follow.
void AnimatorComponent::PlayGroundEffect(int effectId) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (effects && effectId != 0) effects->PlayEffect(UnitObject, UnitObject->Position(), effectId, nullptr, false);
}

// The id goes to both sound managers in turn, and either may be missing without silencing the
// other. The check on the unit is made here, so the sound events call this without one.
void AnimatorComponent::PlaySound(int soundId) const {
    if (!UnitObject) return;
    if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance())
        sounds->PlayAudio(soundId, UnitObject, false, nullptr);
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance())
        audio->PlayAudio(soundId, UnitObject, false, nullptr);
}

// ---- Ground effects and footsteps

void AnimatorComponent::OnRunEventIndex() {
    if (!MakesGroundEffects()) return;
    const Vector3 position = UnitObject->Position();
    const std::string path = FootstepEffectPath(GroundUnder(position), RainOutdoors());
    const Ref<EffectManager> effects = EffectManager::Instance();
    // An empty path is the rule's answer for ground that shows no footstep, not an error, so
    // nothing is logged.
    if (path.empty() || !effects) return;
    effects->PlayEffect(UnitObject, nullptr, position, false, false, path, false, nullptr, 0, kGroundEffectSeconds, 0,
                        false, false);
}

void AnimatorComponent::OnRunAudioEventIndex() {
    if (!MakesGroundEffects()) return;
    const List<int> sounds = FootstepSounds(GroundUnder(UnitObject->Position()), RainOutdoors());
    if (sounds.IsEmpty()) return;
    // A single sound needs no draw. With three sounds the draw gives 0, 1 or 2: the index depends
    // on Range leaving out its upper bound for whole numbers.
    PlaySound(sounds.Count() == 1 ? sounds[0] : sounds[Random::Range(0, sounds.Count())]);
}

void AnimatorComponent::OnIdleEventIndex() {
    if (!MakesGroundEffects()) return;
    const Vector3 position = UnitObject->Position();
    // Rain and shelter go in as separate arguments, unlike the combined RainOutdoors of the
    // footsteps, so this rule can tell a dry day from rain outside while the player is indoors.
    const std::string path = IdleRipplePath(GroundUnder(position), Raining(), LocalPlayerIndoors());
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (path.empty() || !effects) return;
    effects->PlayEffect(UnitObject, nullptr, position, false, false, path, false, nullptr, 0, kGroundEffectSeconds, 0,
                        false, false);
}

void AnimatorComponent::OnJumpStartEffect(int effectId) {
    if (!MakesGroundEffects()) return;
    // The event's own id is the one for plain ground; the water and rain ids are fixed for all
    // clips. The rule picks one of them by ground and weather.
    PlayGroundEffect(GroundEffectId(GroundUnder(UnitObject->Position()), RainOutdoors(), effectId,
                                    ResourcesDefine::mJumpStartEffectPathWater,
                                    ResourcesDefine::mJumpStartEffectPathRain));
}

void AnimatorComponent::OnJumpMidEffect(int effectId) {
    // In mid-air neither the ground nor the weather matters, so the event's id is played as it
    // stands.
    if (MakesGroundEffects()) PlayGroundEffect(effectId);
}

void AnimatorComponent::OnJumpEndEffect(int effectId) {
    if (!MakesGroundEffects()) return;
    PlayGroundEffect(GroundEffectId(GroundUnder(UnitObject->Position()), RainOutdoors(), effectId,
                                    ResourcesDefine::mJumpEndEffectPathWater, ResourcesDefine::mJumpEndEffectPathRain));
}

void AnimatorComponent::OnDodgeEffectStartIndexEvent(std::string text) {
    if (!MakesGroundEffects()) return;
    // All three ids come from the clip here: the first for plain ground, then the two that the
    // jump events take from ResourcesDefine, water before rain. Fewer usable numbers refuse the
    // whole event.
    const std::optional<List<int>> ids = ParseClipInts(text, 3);
    if (!ids) {
        // The assets' own words, which their authors search the logs for.
        LogManager::LogError("OnDodgeEffectStartIndexEvent 参数不对,没有加水上的特效");
        return;
    }
    const int id = GroundEffectId(GroundUnder(UnitObject->Position()), RainOutdoors(), (*ids)[0], (*ids)[1], (*ids)[2]);
    // PlayOnUnit does not filter 0 as PlayGroundEffect does, so the test has to stand here.
    if (id != 0) PlayOnUnit(id);
}

// ---- Effects named in the event

void AnimatorComponent::OnAnimatorEffect(int effectId) {
    if (UnitObject) PlayOnUnit(effectId);
}

void AnimatorComponent::OnAnimatorSoicalEffect(int effectId) {
    // The effect is kept so that DestroySocialEffect can give it back. Events add to the list
    // without clearing it, so several social effects may run together.
    if (UnitObject) PlayOnUnit(effectId, 0, KeepIn(this, &AnimatorComponent::mSocialEffect));
}

void AnimatorComponent::DestroySocialEffect() { GiveBackAll(mSocialEffect); }

void AnimatorComponent::PlayEffect(std::string text) {
    const std::optional<List<int>> ids = IdsOf("PlayEffect", text);
    if (!ids) return;
    // The old effects go only after the new text has been accepted, so a bad text leaves them
    // running. The list is shared with PlayLoopEffect, so looping effects end here as well.
    DestroyEffect();
    for (const int id : *ids) PlayEffectById(id, false);
}

void AnimatorComponent::PlayLoopEffect(std::string text) {
    // A looping clip fires this event on every pass. Only the first pass may start the effects, or
    // they would be torn down and restarted each time round.
    if (!isFirst) return;
    const std::optional<List<int>> ids = IdsOf("PlayLoopEffect", text);
    if (!ids) return;
    // The flag falls only once the text has been accepted; after a refused text the next event
    // tries again.
    isFirst = false;
    DestroyEffect();
    for (const int id : *ids) PlayEffectById(id, true);
}

void AnimatorComponent::PlayEffectById(int effectId, bool loop) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    // The unit's holder is the model's root: above it lie only the registry's folders, at the world origin.
    const Ref<SceneTransform> root =
        UnitObject && UnitObject->Transform() ? UnitObject->Transform() : Object()->Transform()->Root();
    // The effect is placed at the root and attached to it. KeepIn files it in mEffectList on
    // arrival, which is how DestroyEffect finds it.
    effects->PlayEffect(root->Position(), effectId, root, loop, KeepIn(this, &AnimatorComponent::mEffectList));
}

void AnimatorComponent::DestroyEffect() { GiveBackAll(mEffectList); }

// ---- The current skill's step

Shared<SkillStepInfo> AnimatorComponent::FirstStepOf(int64_t skillId, std::string_view stepMissing) const {
    // Both failures are logged here and end in null, so callers just leave. `stepMissing` is the
    // caller's own wording for a missing step, while a missing skill is reported the same way for
    // all.
    const Shared<SkillInfo> skill = SkillData::GetSkillInfo(skillId);
    if (!skill) {
        LogManager::LogError("SkillInfo null:", skillId);
        return nullptr;
    }
    // A row without steps counts as one whose first step has no row.
    const int stepId = skill->mSkillSteps[0];
    const Shared<SkillStepInfo> step = stepId > 0 ? SkillData::GetSkillStepInfo(stepId) : nullptr;
    if (!step) LogManager::LogError(stepMissing, stepId);
    return step;
}

void AnimatorComponent::OnAttackEffectStartIndexEvent(int) {
    // An id below 1 means no skill is running. It leaves quietly here, before FirstStepOf would
    // log it as a missing row.
    if (!UnitObject || !UnitObject->SkillComponent || UnitObject->SkillComponent->SkillId < 1) return;
    const Shared<SkillStepInfo> step = FirstStepOf(UnitObject->SkillComponent->SkillId, "skill_step info null:");
    if (!step) return;
    // An archer in its own shape has a separate effect in the step row; with ChangeResource set it
    // uses the common one.
    const bool ownArcher = UnitObject->mIsArrow && !UnitObject->ChangeResource;
    PlayOnUnit(ownArcher ? step->mSkillEffect1 : step->mSkillEffect);
}

void AnimatorComponent::OnAttackSoundStartIndexEvent(int) {
    if (!UnitObject || !UnitObject->SkillComponent) return;
    const Shared<SkillStepInfo> step = FirstStepOf(UnitObject->SkillComponent->SkillId, "SkillStepInfo null:");
    // An empty sound is a step that has none and passes silently; only text that is not a number
    // is worth a warning.
    if (!step || step->mSkillSound.empty()) return;
    if (const std::optional<int> sound = TryParseInt(step->mSkillSound)) {
        PlaySound(*sound);
    } else {
        LogManager::LogWarning("OnAttackSoundStartIndexEvent ignores the sound \"", step->mSkillSound, "\"");
    }
}

void AnimatorComponent::OnParabolaEffectStartIndexEvent() {
    // The local player is turned away: this event builds projectiles for other units only.
    if (!UnitObject || IsLocalPlayer(UnitObject) || !UnitObject->DataObject || !UnitObject->SkillComponent) return;
    const Ref<SkillComponent> skills = UnitObject->SkillComponent;
    const Shared<SkillInfo> skill = SkillData::GetSkillInfo(skills->SkillId);
    if (!skill) return;
    const int stepId = skill->mSkillSteps[0];
    // The step's row is not used below, but a skill whose first step has no row launches nothing.
    if (stepId <= 0 || !SkillData::GetSkillStepInfo(stepId)) {
        LogManager::LogError("skill_step info null:", stepId);
        return;
    }
    const Ref<EffectManager> effects = EffectManager::Instance();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!effects) return;
    const float range = UnitObject->mParabolaDistance();
    // A unit whose parabola range is unset flies its arc as if it were one metre long.
    const float divisor = range > 0 ? range : 1;
    // The share is the distance flown over the unit's range: 12 metres with a range of 20 gives
    // 0.6. It is not capped, so a target beyond the range gives more than 1. mMaxDistance below
    // still takes the range itself, even when it is unset.
    const float share = Vector3::Distance(UnitObject->Position(), skills->RemotePosition) / divisor;
    // The target may be null. The projectile is launched all the same, with RemotePosition as its
    // end.
    const Ref<IUnitObject> target =
        units ? units->FindUnitObject(UnitObject->DataObject->QueryPropObject("LastObject")) : nullptr;
    const int count = skills->SkillId == kThreeArrowSkill ? 3 : 1;
    const std::string skillText = std::to_string(skills->SkillId);
    for (int i = 0; i < count; ++i) {
        // Each projectile needs a step object of its own, since the side flags differ. A skill
        // whose step type is not a parabola fails the cast and launches nothing.
        const Shared<Common_Skill_Parabola> flight =
            ISkillStep::CreateSkillStep(skill->mSkillStepType, skillText, 1).As<Common_Skill_Parabola>();
        if (!flight) return;
        // The first projectile keeps the default flags, the second goes left and the third right.
        // With a count of 1 neither line applies.
        if (i == 1) flight->mLeft = true, flight->mRight = false;
        if (i == 2) flight->mLeft = false, flight->mRight = true;
        flight->mFollowTarget = target;
        flight->mEndPos = skills->RemotePosition;
        flight->mDiatancePer = share;
        flight->mMaxDistance = range;
        flight->SkillIndex = skills->SkillIndex;
        // The fields above are set before OnInit, so that it finds them filled in, and the effect
        // manager receives the step only after that.
        flight->OnInit(UnitObject, skills->SkillId, 1);
        effects->AddSkillStep(flight);
    }
}

// ---- Hits

void AnimatorComponent::PlayHurtEffectStartIndexEvent(float lift, Ref<IUnitObject> sender, int hitType) {
    if (LowQuality() || !UnitObject || !UnitObject->SkillComponent) return;
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (!scenes || !scenes->ShowBeHurtEffect) return;
    const float now = static_cast<float>(Time::RealNow());
    // A dropped hit does not move the stored time, so steady hits cannot suppress the effect for
    // good. With hits at 10.00, 10.03 and 10.06 the first and third show, because the third is
    // measured from 10.00.
    if (now - mLastPlayHurtEffectTime < kHurtEffectGap) return;
    mLastPlayHurtEffectTime = now;
    const Ref<SkillComponent> skills = UnitObject->SkillComponent;
    // The hit's data is copied before anything is played, so the rest of the method works on one
    // hit even if a later one overwrites the component's fields.
    const int64_t skillId = skills->BeSkillId;
    const int index = skills->BeSkillIndex;
    const Vector3 hitPos = skills->BeSkillPos;
    const int extra = skills->BeEffectAddId;
    if (skillId > 0) {
        const Shared<SkillInfo> skill = SkillData::GetSkillInfo(skillId);
        // A skill without a row ends the whole event, the extra effect included. A skill id of 0
        // or less only skips this block, and the extra effect can still play.
        if (!skill) return;
        HitEffectCallBack(sender, hitType);
        const Shared<List<int>> hurtEffects = skill->GetSkillBeHurtEffect();
        // An index outside the list gives 0 instead of reading past the end: with two effects,
        // index 2 gives 0.
        const int effectId = index >= 0 && index < hurtEffects->Count() ? (*hurtEffects)[index] : 0;
        const Ref<NpcObject> npc = UnitObject.As<NpcObject>();
        const Shared<NpcItem> npcRow = npc && UnitObject->DataObject ? NpcData::GetNpcItem(npc->ConfigId()) : nullptr;
        if (npcRow && npcRow->IsBigBoss) {
            // False comes back only when the effect has no row, and then the extra effect is
            // skipped too. A boss without hit points returns true and still shows the extra one.
            if (!PlayBigBossHitEffect(effectId, hitPos)) return;
        } else {
            PlayOnUnit(effectId, lift);
        }
    }
    if (extra > 0) PlayOnUnit(extra, lift);
}

bool AnimatorComponent::PlayBigBossHitEffect(int effectId, Vector3 hitPos) {
    Ref<SceneTransform> nearest;
    float best = FLT_MAX;
    for (const Ref<SceneTransform>& point : UnitObject->WorldBossHitPoint) {
        if (!point) continue;
        const float distance = Vector3::Distance(point->Position(), hitPos);
        // The strict comparison keeps the earlier point on a tie. Points 4 and 2.5 metres from the
        // hit leave the second as nearest.
        if (distance < best) best = distance, nearest = point;
    }
    if (!nearest) return true;
    const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(effectId);
    if (!row) {
        LogManager::Log("play effect null:", effectId);
        return false;
    }
    const std::string path = row->mIsSkill ? ResourcesDefine::GetSkillEffectPath() +
                                                 PlayerPrefsManager::Instance()->GameOptions_Quality() + "/" +
                                                 row->mSkillEffectPath
                                           : ResourcesDefine::GetSkillEffectPath() + row->mSkillEffectPath;
    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
        effects->PlayEffect(UnitObject, nearest, nearest->Position(), true, true, path, false, nullptr, 0,
                            kGroundEffectSeconds, 0, false, false);
    }
    return true;
}

void AnimatorComponent::HitEffectCallBack(Ref<IUnitObject> unit, int hitType) {
    const Ref<AudioEventManager> audio = AudioEventManager::Instance();
    // `unit` is the one who struck. Without it the state set by the previous hit stays. An NPC
    // striker is tested first, so its double hits still count as "NPC".
    if (!unit || !audio) return;
    // "PLAER" is the middleware's own spelling of the state.
    const std::string_view state = IsNpcUnit(unit)                                                      ? "NPC"
                                   : hitType == static_cast<int>(ClientConstDefine::HitType::DoubleHit) ? "BAOJI"
                                                                                                        : "PLAER";
    audio->SetState("HIT", state);
}

// ---- Sounds

void AnimatorComponent::OnAnimatorSound(int soundId) { PlaySound(soundId); }

void AnimatorComponent::OnWillBreakSoundEvent(int soundId) { PlaySound(soundId); }

void AnimatorComponent::OnAnimatorRandomSound(std::string text) {
    // Only an archer in its own shape is held to a minimum gap between random sounds; every other
    // unit plays one for each event.
    if (UnitObject && UnitObject->mIsArrow && !UnitObject->ChangeResource) {
        const float now = static_cast<float>(Time::RealNow());
        if (now - mLastRemoteSoundTime < mRomteSoundMinTime) return;
        // The time is taken before the text is read, so an event that ends without a sound also
        // starts the gap.
        mLastRemoteSoundTime = now;
    }
    // The member is handed to the parser to fill, so entries of the previous text must go first.
    randomSoundDic.Clear();
    int skipped = 0;
    const List<RandomSoundRange> ranges = ParseRandomSounds(text, randomSoundDic, skipped);
    if (skipped > 0) LogManager::LogWarning("OnAnimatorRandomSound skips ", skipped, " entries of \"", text, "\"");
    if (ranges.IsEmpty()) return;
    // One draw decides. If no range covers it, the result is empty and the event stays silent.
    if (const std::optional<int> sound = PickRandomSound(ranges, Random::Range(0, kRandomSoundDraws))) {
        PlaySound(*sound);
    }
}

// ---- Weapons and buffs

void AnimatorComponent::OnWeaponAnimatorEvent(std::string text) {
    const List<std::string> fields = Split(text, ',');
    // Both names are required, and any fields after the second are ignored. The text is checked
    // before the unit, so a bad one is logged even when there is no weapon to animate.
    if (fields.Count() < 2 || fields[0].empty() || fields[1].empty()) {
        LogManager::LogWarning("OnWeaponAnimatorEvent ignores the text \"", text, "\"");
        return;
    }
    if (!UnitObject || !UnitObject->WeaponComponent) return;
    UnitObject->WeaponComponent->PlayWeaponAnimator(fields[0], fields[1]);
}

void AnimatorComponent::OnShowWeaponEvent(std::string text) {
    if (!UnitObject || !UnitObject->WeaponComponent) return;
    const List<std::string> names = Split(text, ',');
    // An empty name would match no point and so hide every weapon behind its vanishing effect.
    if (names.FindIndex([](const std::string& name) { return name.empty(); }) >= 0) {
        LogManager::LogWarning("OnShowWeaponEvent ignores the text \"", text, "\"");
        return;
    }
    for (const std::string& name : names) {
        // The weapon component may go with the unit in the middle of the list.
        if (!UnitObject || !UnitObject->WeaponComponent) return;
        UnitObject->WeaponComponent->ShowWeapon(name);
    }
}

void AnimatorComponent::OnHideWeaponEvent() {
    if (!UnitObject || !UnitObject->WeaponComponent) return;
    // An archer keeps its weapon in hand while it attacks, even if the clip asks to hide it.
    if (UnitObject->mIsArrow && isAttack()) return;
    UnitObject->WeaponComponent->HideAllWeapon();
}

void AnimatorComponent::OnAttackBuffEffect(int buffId) {
    if (!UnitObject || !UnitObject->BuffComponent) return;
    // When GetBuff finds no such buff, the event does nothing.
    if (const Shared<IBuff> buff = UnitObject->BuffComponent->GetBuff(buffId)) buff->PlayBuffEffectAdd();
}

}  // namespace kage
