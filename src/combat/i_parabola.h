// Flies one scene object, a projectile's effect, along a vertical arc from a start to a stop point at a constant
// ground speed, pitching it nose-up at take-off and nose-down at landing when asked, and calls back once on arrival.
#pragma once

#include "base/annotations.h"
#include "base/delegate.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

// Called once when a flight ends.
using ParabolaEnd = Delegate<void()>;

class IParabola : public Component {
public:
    // Cleared before it is called, so that it may start the next flight.
    ParabolaEnd ParabolaEndEvent;

    // Degrees of pitch at take-off and landing; 0 or less leaves the pitch alone.
    PROPERTY float RotateXAxis() const { return mRotateXAxis; }
    void SetRotateXAxis(float degrees) { mRotateXAxis = degrees; }
    // Ground speed in scene units per second; at 0 a flight never ends.
    PROPERTY float ForwardSpeed() const { return mForwardSpeed; }
    void SetForwardSpeed(float speed) { mForwardSpeed = speed; }
    // Height of the arc above the straight line from start to stop, reached halfway.
    PROPERTY float HeightYAxis() const { return mHeightYAxis; }
    void SetHeightYAxis(float height) { mHeightYAxis = height; }

    // Starts a flight, or starts over from `start` during one.
    void Fly(Vector3 start, Vector3 stop);
    // Heading from start to stop in degrees from +z towards +x, in (-180, 180]; 0 when they share a ground point.
    static float GetAngleToStop(Vector3 start, Vector3 stop);
    // One frame's advance along the arc. The last one may overshoot the stop by up to one frame's travel.
    void SetNextStep();
    // One frame of a flight with its end. A flight whose start and stop share a ground point ends on its first
    // frame, at the start.
    void UpdateArrow();
    bool IsArrived() const { return mCurDistance >= mTotalDistance; }
    // Ends a flight without calling back, as a projectile that ends first must, since its effect object is reused.
    void StopFlight();

    Vector3 mStartPos;
    Vector3 mStopPos;
    Vector3 mCurrentPos;
    float mAngleToStop = 0;
    float mStartHeight = 0;
    float mStopHeight = 0;
    bool mFlying = false;
    // Ground distances, x and z only.
    float mTotalDistance = 0;
    float mCurDistance = 0;
    // Pitch, heading and roll in degrees.
    Vector3 mCurRotation;

protected:
    void OnFrame() override;

private:
    float mRotateXAxis = 0;
    float mForwardSpeed = 0;
    float mHeightYAxis = 0;
};

}  // namespace kage
