// Motion of an NPC's model played by code: the shake of a will hit with its sound, and the curved flight of a death.
#pragma once

#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/core/pooled_use.h"

namespace kage {

class FightCurveComponent;
class IUnitObject;
class Tween;

class ScriptAnimCompnent : public Component, public PooledUse {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;

    // Back to rest, then reads the shake from the game setting "Will_Param".
    void Init();
    // Shake `index` of the series; a will hit (index 0) during a running series is ignored.
    void PlayAbilityAnimation(int index);
    // The will sound of the skill that hit, unless it is a melee attack.
    void PlayAbilitySound();
    // The step of a running flight; the unit base calls it each frame.
    void OnUpdate();
    // Throws a dying unit along a curve from `start` to `stop` at `speed`, unless the two are less than 0.5 apart on
    // the ground.
    void PlayDeadMotion(Vector3 start, Vector3 stop, float speed);
    // A flight with the present ForwardSpeed, HeightYAxis and RotateXAxis.
    void Fly(Vector3 start, Vector3 stop);
    // Stops the shake with the model back at rest, ends the flight and unbinds the unit.
    void Clear();

    // Heading from +z towards +x, in degrees within (-180, 180].
    static float GetAngleToStop(Vector3 startPos, Vector3 stopPos);

    Vector3 mVec{};
    float mTime = 0;
    int32_t mNum = 1;
    int32_t mIndex = 0;
    bool mShaking = false;
    float RotateXAxis = 0;
    float ForwardSpeed = 0;
    float HeightYAxis = 0;
    Vector3 mStartPos{};
    Vector3 mStopPos{};
    Vector3 mCurrentPos{};
    float mAngleToStop = 0;
    float mStartHeight = 0;
    float mStopHeight = 0;
    bool mFlying = false;
    float mTotalDistance = 0;
    float mCurDistance = 0;
    Vector3 mCurRotation{};
    Ref<FightCurveComponent> mCurveComponent;
    float mCurveTime = 0;
    float mCurveSpeed = 0;
    float mRealSpeed = 0;
    float mLow2HighOffset = 0;

private:
    void OnComplete();
    void UpdateFly();
    void SetNextStep();
    bool IsArrived() const;
    void Reset();
    void StopShake();

    // The running shake, and where the model rested before the series.
    Shared<Tween> mShake;
    Vector3 mShakeRest{};
};

}  // namespace kage
