/*
 * Moves a unit by code in two independent ways. A will hit shakes the model with a chain of
 * tweens, each completion starting the next until mNum is reached. A death flight carries the
 * whole unit along an arc: PlayDeadMotion checks the points, Fly fixes start, end and heading, and
 * OnUpdate steps it until IsArrived. Init has to run first, as it reads the shake's values, and
 * Clear ends both.
 */
#include "unit/anim/script_anim_compnent.h"

#include <cmath>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "base/numbers.h"
#include "base/text.h"
#include "combat/skill_component.h"
#include "common/log_manager.h"
#include "config/combat/skill_constants.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_rows.h"
#include "config/core/game_data.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "resources/resources_define.h"
#include "unit/anim/fight_curve_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

// Below this ground distance a death flight does not start.
constexpr float kShortestFlight = 0.5f;
// The flight ends this much above the server's point.
constexpr float kStopLift = 0.3f;
// A height difference beyond this counts as a slope.
constexpr float kSlope = 0.3f;
// Both offsets are added to the flight's length in IsArrived: uphill it ends 0.3 early, downhill
// 0.1 late.
constexpr float kUpSlopeOffset = -0.3f;
constexpr float kDownSlopeOffset = 0.1f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr float kDegreesPerRadian = 57.29578f;

// Keeps NaN and infinity, from a config text or a curve, out of the unit's position.
float Finite(float value) { return std::isfinite(value) ? value : 0; }
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float GroundLength(Vector3 from, Vector3 to) { return std::hypot(to.x - from.x, to.z - from.z); }

}  // namespace

void ScriptAnimCompnent::Reset() {
    StopShake();
    mVec = {};
    mTime = 0;
    mNum = 1;
    mIndex = 0;
    mShaking = false;
    RotateXAxis = ForwardSpeed = HeightYAxis = 0;
    mStartPos = mStopPos = mCurrentPos = {};
    mAngleToStop = mStartHeight = mStopHeight = 0;
    mFlying = false;
    mTotalDistance = mCurDistance = 0;
    mCurRotation = {};
    mCurveTime = mCurveSpeed = mRealSpeed = 0;
}

void ScriptAnimCompnent::Init() {
    BeginUse();
    Reset();
    // Five fields: duration, number of shakes, and the strength along x, y and z.
    // "0.2,3,0.1,0,0.1" gives three shakes of 0.2 each. With any other number of fields the values
    // from Reset stay: one shake without length or strength.
    const std::string param = GameData::GetGameData("Will_Param").value_or(std::string());
    if (param.empty()) return;
    const List<std::string> parts = Split(param, ',');
    if (parts.Count() != 5) return;
    // A piece that is not a number reads as 0.
    mTime = std::max(0.0f, Finite(FloatOr(parts[0])));
    mNum = IntOr(parts[1]);
    mVec = {Finite(FloatOr(parts[2])), Finite(FloatOr(parts[3])), Finite(FloatOr(parts[4]))};
}

void ScriptAnimCompnent::Clear() {
    // Comes before UnitObject is dropped, because StopShake needs the unit to put its model back
    // at rest.
    Reset();
    EndUse();
    UnitObject = nullptr;
    mCurveComponent = nullptr;
}

// ---- The shake of a will hit

void ScriptAnimCompnent::StopShake() {
    if (!mShake) return;
    // The member is emptied before Kill, so that nothing run by Kill finds the old tween there.
    // IsAlive is asked before it too, as the answer would be lost afterwards.
    const Shared<Tween> shake = std::exchange(mShake, nullptr);
    const bool running = shake->IsAlive();
    shake->Kill();
    // A shake cut short would leave the model off its rest.
    if (running && UnitObject && UnitObject->ModelObject)
        UnitObject->ModelObject->Transform()->SetLocalPosition(mShakeRest);
}

void ScriptAnimCompnent::PlayAbilityAnimation(int index) {
    // A new hit during a chain is ignored; the chain itself comes in with 1 and up.
    if (index == 0 && mShaking) return;
    if (!UnitObject || !UnitObject->ModelObject) return;
    const Ref<SceneTransform> model = UnitObject->ModelObject->Transform();
    // Only the first shake of a chain records the rest position; a later one might record a model
    // that is still displaced.
    if (!mShaking) mShakeRest = model->LocalPosition();
    mShaking = true;
    mIndex = index;
    const UseRef<ScriptAnimCompnent> use(this);
    mShake = Tweens::Shake(model, mTime, mVec, kShakeVibrato, kShakeRandomness, false, true)->OnComplete([use] {
        if (use) use->OnComplete();
    });
}

void ScriptAnimCompnent::OnComplete() {
    mShake = nullptr;
    ++mIndex;
    // With mNum at 3 the indexes 0, 1 and 2 are played. The number is checked only after a shake,
    // so 0 or less still plays one.
    if (mIndex < mNum) {
        PlayAbilityAnimation(mIndex);
        return;
    }
    mIndex = 0;
    mShaking = false;
}

void ScriptAnimCompnent::PlayAbilitySound() {
    if (!UnitObject || !UnitObject->SkillComponent) return;
    const int64_t skillId = UnitObject->SkillComponent->BeSkillId;
    const Shared<SkillInfo> skill = SkillData::GetSkillInfo(skillId);
    if (!skill) {
        LogManager::LogError("PlayAbilitySound null:", skillId);
        return;
    }
    // A melee attack makes no will sound.
    if (skill->mSkillStepType == SkillStepType::Attack_Melee) return;
    if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance())
        sounds->PlayAudio(ResourcesDefine::mWillSoundPath, UnitObject);
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance())
        audio->PlayAudio(ResourcesDefine::mWillSoundPath, UnitObject, false);
}

// ---- The death flight

void ScriptAnimCompnent::PlayDeadMotion(Vector3 start, Vector3 stop, float speed) {
    // A point that is not a number would put the unit nowhere.
    if (!Finite(start) || !Finite(stop)) {
        LogManager::LogError("PlayDeadMotion: a point is not a number");
        return;
    }
    // The minimum of 0.5 also keeps an uphill flight, which ends 0.3 early, from being over before
    // it starts. A flight already under way is not touched by this return.
    if (GroundLength(start, stop) < kShortestFlight) return;
    // The slope is judged by the given heights, before kStopLift is added. From height 0 to 1 the
    // offset is -0.3, so a flight of 10 ends after 9.7.
    mLow2HighOffset = stop.y - start.y > kSlope ? kUpSlopeOffset : start.y - stop.y > kSlope ? kDownSlopeOffset : 0;
    if (!mCurveComponent) mCurveComponent = GetComponent<FightCurveComponent>();
    mCurveTime = 0;
    RotateXAxis = 0;
    ForwardSpeed = speed;
    HeightYAxis = Random::Range(GameData::DeadHeightMin(), GameData::DeadHeightMax());
    Fly(start, {stop.x, stop.y + kStopLift, stop.z});
}

void ScriptAnimCompnent::Fly(Vector3 start, Vector3 stop) {
    mCurrentPos = mStartPos = start;
    mStopPos = stop;
    mAngleToStop = GetAngleToStop(start, stop);
    mStartHeight = start.y;
    mStopHeight = stop.y;
    mCurDistance = 0;
    mTotalDistance = GroundLength(start, stop);
    mRealSpeed = ForwardSpeed;
    // With nowhere to fly, or no speed to arrive with, the unit is simply put at the end.
    if (!(mTotalDistance > 0) || !(ForwardSpeed > 0) || !Finite(start) || !Finite(stop)) {
        // The comparisons are written as !(x > 0), so that a NaN ends up here as well.
        mFlying = false;
        if (UnitObject && Finite(stop)) UnitObject->SetPosition(stop);
        return;
    }
    if (UnitObject) UnitObject->SetPosition(start);
    const Ref<SceneTransform> own = Transform();
    const Vector3 euler = own ? own->EulerAngles() : Vector3{};
    mCurRotation = {RotateXAxis > 0 ? -RotateXAxis : euler.x, mAngleToStop, euler.z};
    mFlying = true;
}

// Degrees from +z towards +x, above -180 and up to 180: a stop straight along +x gives 90.
float ScriptAnimCompnent::GetAngleToStop(Vector3 startPos, Vector3 stopPos) {
    const float angle = std::atan2(stopPos.x - startPos.x, stopPos.z - startPos.z) * kDegreesPerRadian;
    // A signed zero across would give -180, which lies outside the range.
    return angle <= -180 ? 180 : angle;
}

void ScriptAnimCompnent::OnUpdate() {
    if (!mFlying) return;
    if (!UnitObject) {
        mFlying = false;
        return;
    }
    UpdateFly();
}

void ScriptAnimCompnent::UpdateFly() {
    mCurveTime += Time::Delta();
    if (mCurveComponent) {
        // The curve is added to the launch speed: 8 with -3 on the curve flies at 5. Without a
        // curve component mRealSpeed stays as Fly set it.
        mCurveSpeed = Finite(mCurveComponent->mDeadSpeedCurve.Evaluate(mCurveTime));
        mRealSpeed = ForwardSpeed + mCurveSpeed;
    }
    SetNextStep();
    if (IsArrived()) mFlying = false;
}

void ScriptAnimCompnent::SetNextStep() {
    // The curve may slow the flight down, never turn it back.
    const float step = std::max(0.0f, Finite(mRealSpeed * Time::Delta()));
    const float heading = mAngleToStop / kDegreesPerRadian;
    mCurrentPos.x += std::sin(heading) * step;
    mCurrentPos.z += std::cos(heading) * step;
    mCurDistance += step;
    const float total = mTotalDistance;
    const float done = mCurDistance;
    // A straight line between the two heights plus a parabola that is 0 at both ends and
    // HeightYAxis halfway: for a height of 2, 4 * 2 * 0.5 * 0.5 = 2. The division holds because
    // Fly starts no flight with a total of 0.
    mCurrentPos.y = mStartHeight + done / total * (mStopHeight - mStartHeight) +
                    4 * HeightYAxis * done * (total - done) / (total * total);
    if (UnitObject) UnitObject->SetPosition(mCurrentPos);
    if (RotateXAxis > 0) mCurRotation.x = -(1 - 2 * done / total) * RotateXAxis;
}

bool ScriptAnimCompnent::IsArrived() const { return mCurDistance >= mTotalDistance + mLow2HighOffset; }

}  // namespace kage
