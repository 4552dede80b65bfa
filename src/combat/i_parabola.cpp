/*
 * Moves an object along an arc by adding up ground distance frame by frame and working out height
 * and pitch from the share flown. Fly resets the state and sets the heading, OnFrame advances it
 * while the flight runs, and arrival stops it before calling back. Fly leaves the callback alone,
 * so starting over keeps the one already set.
 */
#include "combat/i_parabola.h"

#include <cmath>

#include "engine/core/scene_transform.h"
#include "engine/core/time.h"

namespace kage {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
// A ground distance below this is no flight: the arc's formula divides by it.
constexpr float kLeastFlight = 1e-5f;

}  // namespace

float IParabola::GetAngleToStop(Vector3 start, Vector3 stop) {
    const float dx = stop.x - start.x;
    const float dz = stop.z - start.z;
    if (dx == 0 && dz == 0) return 0;
    if (dz == 0) return dx > 0 ? 90 : -90;
    // The general case would give -180 here, outside the promised range.
    if (dx == 0 && dz < 0) return 180;
    float angle = std::atan(dx / dz) * kRadiansToDegrees;
    // The arctangent covers only headings with positive dz; for dx 1 and dz -1 it gives -45, and
    // adding 180 makes 135.
    if (dz < 0) angle += dx > 0 ? 180 : -180;
    return angle;
}

void IParabola::Fly(Vector3 start, Vector3 stop) {
    mCurrentPos = mStartPos = start;
    mStopPos = stop;
    mAngleToStop = GetAngleToStop(start, stop);
    mStartHeight = start.y;
    mStopHeight = stop.y;
    mCurDistance = 0;
    mTotalDistance = Vector2(stop.x - start.x, stop.z - start.z).Magnitude();
    const Ref<SceneTransform> transform = Transform();
    transform->SetPosition(start);
    const Vector3 angles = transform->EulerAngles();
    mCurRotation = {mRotateXAxis > 0 ? -mRotateXAxis : angles.x, mAngleToStop, angles.z};
    transform->SetEulerAngles(mCurRotation);
    mFlying = true;
}

void IParabola::SetNextStep() {
    const float total = mTotalDistance;
    if (total < kLeastFlight) return;
    const float step = mForwardSpeed * Time::Delta();
    const float heading = mAngleToStop * kDegreesToRadians;
    mCurrentPos.x += std::sin(heading) * step;
    mCurrentPos.z += std::cos(heading) * step;
    const float d = mCurDistance + step;
    mCurDistance = d;
    // A straight line plus a parabola that is zero at both ends: from height 0 to 2 over 10 units
    // with an arc of 4, halfway gives 1 + 4 = 5.
    mCurrentPos.y = mStartHeight + (d / total) * (mStopHeight - mStartHeight) +
                    4 * mHeightYAxis * d * (total - d) / (total * total);
    const Ref<SceneTransform> transform = Transform();
    transform->SetPosition(mCurrentPos);
    if (mRotateXAxis > 0) {
        // Runs evenly from minus the angle through level at halfway to plus the angle; with 30
        // degrees, a quarter of the way gives -15.
        mCurRotation.x = -(1 - 2 * d / total) * mRotateXAxis;
        transform->SetEulerAngles(mCurRotation);
    }
}

void IParabola::UpdateArrow() {
    if (mTotalDistance < kLeastFlight) {
        mCurrentPos = mStartPos;
        Transform()->SetPosition(mStartPos);
        mCurDistance = mTotalDistance;
    } else {
        SetNextStep();
    }
    if (mCurDistance < mTotalDistance) return;
    // Cleared before the callback, so that a Fly made inside it stays in flight.
    mFlying = false;
    const ParabolaEnd end = std::exchange(ParabolaEndEvent, {});
    if (end) end();
}

void IParabola::StopFlight() {
    mFlying = false;
    ParabolaEndEvent = {};
}

void IParabola::OnFrame() {
    if (mFlying) UpdateArrow();
}

}  // namespace kage
