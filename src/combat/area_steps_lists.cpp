// The area steps that the runner hands an aimed point, units or positions.
#include <array>

#include "combat/area_steps.h"
#include "combat/step_helpers.h"
#include "config/combat/skill_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "net/model/game_scene_obj.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

// How far above the aimed point the ground is looked for.
constexpr float kGroundProbe = 0.5f;

// A callback that keeps the instance in `slot` of the step's use, or gives a late one back.
template <class Step>
EffectCallBack KeepInto(Step* step, KeptEffect Step::*kept, Ref<SceneObject> Step::*slot) {
    // The two member pointers let one callback serve different slots: `kept` owns the instance and
    // its return to the pool, while `slot` is only the public reference to it.
    return [use = UseRef<Step>(step), kept, slot](Ref<SceneObject> object) {
        if (Step* live = use.Get()) {
            (live->*kept).Keep(object);
            live->*slot = object;
        } else {
            KeptEffect::GiveBackLate(object);
        }
    };
}

}  // namespace

// ---- Aimed point

void Common_Skill_TargetAOE1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    // Goes on with the step row alone: action, sound and effects need no parameter row. The end
    // time is then still 0, so the step ends at its first full tick.
    if (InitArea(sender, skillId, step) == Rows::None) return;
    if (const Ref<NavMeshDataManager> ground = NavMeshDataManager::Instance()) {
        // Must come before PlayEffect1, which plays at this point. Without a ground manager the
        // height handed in stays.
        mTargetPos.y = ground->GetGroundHeight(mTargetPos, kGroundProbe);
    }
    PlayAction();
    PlayAudio();
    PlayEffect();
    PlayEffect1();
}

// Replaces the base version without asking for a buff layer, so the slot's own effect is the one
// that plays on the caster.
void Common_Skill_TargetAOE1::PlayEffect() {
    if (!HasStepEffect(mStepInfo->mSkillEffect)) return;
    EffectManager::Instance()->PlayEffect(Sender, mStepInfo->mSkillEffect, 0.0f,
                                          KeepInto<Common_Skill_TargetAOE1>(this, &Common_Skill_TargetAOE1::mEffectKept,
                                                                            &Common_Skill_TargetAOE1::mEffect),
                                          0.0f);
}

void Common_Skill_TargetAOE1::PlayEffect1() {
    if (!HasStepEffect(mStepInfo->mSkillEffect1)) return;
    EffectManager::Instance()->PlayEffect(
        Sender, mTargetPos, mStepInfo->mSkillEffect1,
        KeepInto<Common_Skill_TargetAOE1>(this, &Common_Skill_TargetAOE1::mEffect1Kept,
                                          &Common_Skill_TargetAOE1::mEffect1),
        false);
}

void Common_Skill_TargetAOE1::OnDestroy() {
    if (IsPooled) return;
    // This class's own instances go back first, while the step is still in use; the base teardown
    // then returns the ones that it keeps itself.
    mEffectKept.GiveBack();
    mEffect1Kept.GiveBack();
    mEffect = nullptr;
    mEffect1 = nullptr;
    Common_Skill_AOE1::OnDestroy();
}

// ---- Units

void Common_Skill_MutiTargetAOE1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    // The unit list must be filled before this call, because the effects play from it at once and
    // it is not read again later.
    if (InitArea(sender, skillId, step) == Rows::None) return;
    PlayAction();
    PlayAudio();
    PlayEffect();
}

void Common_Skill_MutiTargetAOE1::PlayEffect() {
    if (!HasStepEffect(mStepInfo->mSkillEffect)) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    for (const ObjID& id : mTargetIDs) {
        // A listed unit that cannot be found is skipped, and the rest still get their effect.
        if (const Ref<IUnitObject> unit = units->FindUnitObject(id)) {
            // No callback is passed, so the step holds none of these instances and has nothing to
            // return for them.
            EffectManager::Instance()->PlayEffect(unit, mStepInfo->mSkillEffect, 0.0f, nullptr, 0.0f);
        }
    }
}

void Common_Skill_MutiTargetAOE1::OnDestroy() {
    // The base method has the same test, but its return would not stop the clearing below, so it
    // is repeated here.
    if (IsPooled) return;
    Common_Skill_AOE1::OnDestroy();
    mTargetIDs.Clear();
}

// ---- Positions

void Common_Skill_MutiPositionAOE::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    if (InitArea(sender, skillId, step) == Rows::None) return;
    PlayAction();
    PlayAudio();
    PlayEffect();
}

void Common_Skill_MutiPositionAOE::PlayEffect() {
    if (!HasStepEffect(mStepInfo->mSkillEffect)) return;
    for (const Vector3& position : mPositions) {
        // The caster is passed as the owner, but the place is the listed position. An empty list
        // plays nothing.
        EffectManager::Instance()->PlayEffect(Sender, position, mStepInfo->mSkillEffect, nullptr, false);
    }
}

void Common_Skill_MutiPositionAOE::OnDestroy() {
    if (IsPooled) return;
    Common_Skill_AOE1::OnDestroy();
    // The list is emptied so that the next use of this pooled step does not play at old positions.
    mPositions.Clear();
}

// ---- Flying to positions

void Common_Skill_MutiPositionFlyAOE::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    // Without its parameter row the step has no flight to make: it plays nothing and ends at its first tick.
    if (InitArea(sender, skillId, step) != Rows::Both) return;
    // UpdateKind does nothing until this is set, so a start that lacked its rows cannot launch
    // anything.
    mPlaying = true;
    // Despite its name the column is read as the seconds of flight; Fly works out the speeds from
    // it.
    mFlyTime = mStepParamInfo->mFlySpeed;
    mDelayTime = mStepParamInfo->NextStepTime;
    mEffects.Clear();
    mEffectUses.Clear();
    mSpeeds.Clear();
    PlayAction();
    PlayAudio();
    PlayEffect();
}

int Common_Skill_MutiPositionFlyAOE::GenreEffect(int slot) const {
    const std::array<Shared<Map<int, int>>, 3> genres{mStepInfo->mGenEffectDic, mStepInfo->mGenEffect1Dic,
                                                      mStepInfo->mGenEffect2Dic};
    const std::array<int, 3> plain{mStepInfo->mSkillEffect, mStepInfo->mSkillEffect1, mStepInfo->mSkillEffect2};
    const Shared<Map<int, int>>& genre = genres[slot];
    // With a map of 1 to 501 and 2 to 502, a caster of genre 2 gets 502, while genre 3 falls
    // through to the plain effect of the slot.
    if (genre && genre->Count() > 0 && Sender && Sender->DataObject) {
        // A genre that the map lacks plays the slot's own effect.
        if (const int* found = genre->Find(Sender->DataObject->QueryPropInt("SkillGenre"))) return *found;
    }
    return plain[slot];
}

void Common_Skill_MutiPositionFlyAOE::PlayEffect() {
    const int effectId = GenreEffect(0);
    const Shared<SkillEffectInfo> row = effectId != 0 ? SkillData::GetSkillEffectInfo(effectId) : nullptr;
    if (!row) return;
    if (row->mBandPosition) {
        EffectManager::Instance()->PlayEffect(Sender, effectId, 0.0f, nullptr, 0.0f);
    } else {
        EffectManager::Instance()->PlayEffect(mPos, effectId, Sender);
    }
}

void Common_Skill_MutiPositionFlyAOE::PlayEffect1() {
    const int effectId = GenreEffect(1);
    if (!HasStepEffect(effectId)) return;
    const UseRef<Common_Skill_MutiPositionFlyAOE> use(this);
    // One instance is asked for per position, but they are matched by order of arrival: the first
    // to load flies to the first position.
    for (int index = 0; index < mPositions.Count(); ++index) {
        // Flying instances end with their own lifetime; one that comes after the step is left to it.
        EffectManager::Instance()->PlayEffect(Sender, effectId, false, [use](Ref<SceneObject> object) {
            if (use) use->LoadEffectComplete(object);
        });
    }
}

void Common_Skill_MutiPositionFlyAOE::PlayEffect2() {
    const int effectId = GenreEffect(2);
    if (!HasStepEffect(effectId)) return;
    for (const Vector3& position : mPositions) {
        EffectManager::Instance()->PlayEffect(Sender, position, effectId, nullptr, false);
    }
}

void Common_Skill_MutiPositionFlyAOE::LoadEffectComplete(Ref<SceneObject> object) {
    // An empty object is added too. Fly waits for as many entries as there are positions, so one
    // failed load must not hold back the others. Both lists grow together and share their indexes.
    mEffects.Add(object);
    const Ref<ISkillEffect> effect = object ? object->GetComponent<ISkillEffect>() : nullptr;
    mEffectUses.Add(UseRef<ISkillEffect>(effect.Get()));
}

void Common_Skill_MutiPositionFlyAOE::UpdateKind() {
    if (!mPlaying) return;
    // The flag makes the launch happen once, on the first tick past the delay; the flight clock
    // below starts on that same tick.
    if (!mEffect1Played && mTime > mDelayTime) {
        mEffect1Played = true;
        PlayEffect1();
    }
    // Nobody moves until every requested instance has answered, because the speeds are worked out
    // once for the whole list.
    if (!mEffects.IsEmpty() && mEffects.Count() == mPositions.Count()) Fly();
    if (mEffect1Played && !mEffect2Played) {
        // The clock counts from the launch, not from the arrival of the instances, so slow loading
        // does not put off the impacts.
        mFlyTimeIndex += Time::Delta();
        if (mFlyTimeIndex > mFlyTime) {
            mEffect2Played = true;
            PlayEffect2();
        }
    }
}

void Common_Skill_MutiPositionFlyAOE::Fly() {
    // An instance that went back by itself, or plays for someone else by now, is not moved.
    const auto flying = [&](int index) -> Ref<SceneTransform> {
        const Ref<SceneObject>& object = mEffects[index];
        const UseRef<ISkillEffect>& use = mEffectUses[index];
        // An instance without an effect component has no use that could end, so it is still moved;
        // one whose use has ended is left alone.
        if (!object || (use.Object() && !use)) return nullptr;
        return object->Transform();
    };
    // Speeds are fixed on the first flying frame. At a distance of 6, a flight of 0.5 seconds and
    // a frame rate of 30, the step is 6 / (30 * 0.5) = 0.4 a frame, which covers the way in 15
    // frames. An instance that cannot move gets 0, to keep the indexes aligned.
    if (mSpeeds.IsEmpty()) {
        for (int index = 0; index < mEffects.Count(); ++index) {
            const Ref<SceneTransform> t = flying(index);
            const float distance = t ? Vector3::Distance(mPositions[index], t->Position()) : 0;
            mSpeeds.Add(mFlyTime > 0 ? distance / (StepFrameRate() * mFlyTime) : 0);
        }
    }
    for (int index = 0; index < mEffects.Count(); ++index) {
        const Ref<SceneTransform> t = flying(index);
        if (!t) continue;
        const Vector3 target = mPositions[index];
        // At the target the difference is a zero vector, which gives no direction to face.
        if (t->Position() == target) continue;
        // With no flight time the instance is there at once.
        if (mFlyTime <= 0) {
            t->SetPosition(target);
            continue;
        }
        // The facing is set first because the move goes along the forward vector; it is taken anew
        // each frame from where the instance now stands.
        t->SetForward(target - t->Position());
        t->SetPosition(t->Position() + t->Forward() * mSpeeds[index]);
    }
}

void Common_Skill_MutiPositionFlyAOE::OnDestroy() {
    if (IsPooled) return;
    Common_Skill_AOE1::OnDestroy();
    mEffects.Clear();
    mEffectUses.Clear();
    mSpeeds.Clear();
    mPositions.Clear();
    // The start does not reset the flight clock or the two played flags, so a reused step relies
    // on this: a flag left set would skip its launch or its impacts.
    mFlyTime = mFlyTimeIndex = mDelayTime = 0;
    mEffect1Played = mEffect2Played = false;
    mPlaying = false;
}

}  // namespace kage
