/*
 * Turns elapsed game time into a number's scale, alpha or screen position. Init binds an animation
 * to a number and takes its world point, Start works out a speed from the configured duration, and
 * OnUpdate advances by the frame's delta until the animation stops itself. The moving and pinned
 * kinds project the world point again whenever they place the number, so it keeps up with the
 * camera, and go through PlaceNumber to reach the number's root. UnInit drops the bindings, after
 * which Init and Start are needed again.
 */
#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "ui/hud/hud_anim_base.h"
#include "ui/hud/hud_image_number.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/internal/hud_world_camera.h"

namespace kage {
namespace {

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

Vector2 Project(Vector3 world) {
    const Ref<Camera> camera = hud_camera::World();
    if (!camera) return {};
    return Flat(camera->WorldToScreenPoint(world));
}

// Null without a manager or canvas; both conversions below hand it on as it is.
Ref<Camera> NumberCamera() {
    const Ref<HUDManager> manager = HUDManager::Instance();
    const Ref<Canvas> canvas = manager ? manager->RootImageNumCanvas() : nullptr;
    return canvas ? canvas->EventCamera() : nullptr;
}

Ref<RectTransform> NumberRoot() {
    const Ref<HUDManager> manager = HUDManager::Instance();
    return manager ? manager->GetHUDNumRoot() : nullptr;
}

}  // namespace

void HUDAnimBase::Init(Ref<RectTransform> rect, Ref<SceneTransform> worldPos, Ref<CanvasGroup> group, HUDAnimType type,
                       Ref<HUDImageNumber> owner) {
    mRect = rect;
    mCanvasGroup = group;
    mType = type;
    mOwner = owner;
    mWorldPos = worldPos ? worldPos->Position() : Vector3::Zero();
    // MoveAnim and PinAnim project mWorldPos, RoleInfoMoveAnim this copy, so a later write to
    // mWorldPos moves only the first two.
    mOriginoreWorldPos = mWorldPos;
}

void HUDAnimBase::UnInit() {
    mRect = nullptr;
    mCanvasGroup = nullptr;
    mOwner = nullptr;
    // Elapsed time, not the configured length, which each kind keeps in a field of its own such as
    // scaleTime or moveTime.
    mDurationTime = 0;
    mTempTime = 0;
    mAdder = 0;
    // The delay does not survive recycling and has to be set again for the next number.
    mDelay = 0;
    screenoffset = Vector3::Zero();
    userOffset = Vector3::Zero();
    mRunning = false;
}

// mTempTime runs from here and is compared with the delay; mDurationTime counts only once the
// delay has passed.
void HUDAnimBase::Start() {
    mDurationTime = 0;
    mTempTime = 0;
    mRunning = true;
}

void HUDAnimBase::Stop() { mRunning = false; }
void HUDAnimBase::Reset() {}
void HUDAnimBase::OnUpdate() {}
void HUDAnimBase::ForceOffsetPos(Vector3) {}

Vector2 HUDAnimBase::WorldToSceenPos() const { return Project(mWorldPos); }

Vector3 HUDAnimBase::ScreenToWorldPos(Vector2 screenPos) const {
    Vector3 world;
    const Ref<RectTransform> root = NumberRoot();
    if (root && root->ScreenToWorld(screenPos, NumberCamera(), world)) return world;
    return Vector3::Zero();
}

Vector3 HUDAnimBase::GetWorldPos() const { return ScreenToWorldPos(WorldToSceenPos()); }

Vector2 HUDAnimBase::PlaceNumber(Vector2 screen) {
    Vector2 local;
    const Ref<RectTransform> root = NumberRoot();
    // Without a root, or when the point cannot be converted, the number stays where it is.
    if (!root || !root->ScreenToLocal(screen, NumberCamera(), local)) return local;
    // Through the number, which keeps it clear of the panels; an animation driven on its own places the rectangle.
    if (mOwner && mOwner->GetRect() == mRect) {
        mOwner->PlaceOnRoot(local);
    } else if (mRect) {
        mRect->SetAnchoredPosition(local);
    }
    return local;
}

// ---- scale

void ScaleAnim::UnInit() {
    HUDAnimBase::UnInit();
    mSacle = Vector3::One();
}

void ScaleAnim::Start() {
    HUDAnimBase::Start();
    mAdder = 0;
    // The sign gives the direction and mChangeSize the distance: from 1.5 to 1 in 0.25 seconds is
    // -0.5 and 0.5, at a speed of 2 per second.
    mSubstruct = mEndSize - mStartSize;
    mChangeSize = std::abs(mSubstruct);
    scaleSpeed = scaleTime > 0 ? mChangeSize / scaleTime : mChangeSize;
    mSacle = Vector3::One() * mStartSize;
    // The start size shows at once, even while the delay is still running.
    if (mRect) mRect->SetLocalScale(mSacle);
}

void ScaleAnim::Stop() { HUDAnimBase::Stop(); }

void ScaleAnim::OnUpdate() {
    if (!mRunning) return;
    const float delta = Time::Delta();
    mTempTime += delta;
    if (mTempTime < mDelay) return;
    mAdder += scaleSpeed * delta;
    mDurationTime += delta;
    if (mDurationTime >= scaleTime) Stop();
    // Clamping keeps the last frame from overshooting the end size. Equal start and end sizes
    // finish here on the first tick after the delay.
    if (mAdder >= mChangeSize) {
        mAdder = mChangeSize;
        Stop();
    }
    // Stop only clears the flag, so the final size is still written. Shrinking from 1.5 with 0.2
    // covered gives 1.3.
    const float size = mSubstruct >= 0 ? mStartSize + mAdder : mStartSize - mAdder;
    mSacle = Vector3::One() * size;
    if (mRect) mRect->SetLocalScale(mSacle);
}

// ---- move

void MoveAnim::BeginPath(Vector2 from) {
    startPos = from;
    adder = Vector3::Zero();
    // Counted before the first point is taken out below. The path is used up as it is walked, so
    // ptList must be filled again before another Start.
    ptCount = ptList.Count();
    // Each leg gets the same time whatever its length: legs of 100 and 50 pixels within 1 second
    // run at 200 and 100 pixels per second.
    eachMoveTime = ptCount > 0 ? moveTime / static_cast<float>(ptCount) : moveTime;
    if (ptList.IsEmpty()) {
        // A path without points has length 0, so the first tick past the delay ends the move.
        endPos = startPos;
    } else {
        endPos = ptList.RemoveAt(0);
    }
    mSubstruct = Vector2::Distance(startPos, endPos);
    moveSpeed = eachMoveTime > 0 ? mSubstruct / eachMoveTime : 0;
}

void MoveAnim::Start() {
    HUDAnimBase::Start();
    if (mOwner) screenoffset = mOwner->ScreenOffset();
    BeginPath(Projection());
}

bool MoveAnim::NextPos() {
    if (ptList.IsEmpty()) return false;
    // The new leg is measured from the planned end of the last one, while adder goes on summing
    // the distance really travelled.
    startPos = endPos;
    endPos = ptList.RemoveAt(0);
    mSubstruct = Vector2::Distance(startPos, endPos);
    moveSpeed = eachMoveTime > 0 ? mSubstruct / eachMoveTime : 0;
    return true;
}

void MoveAnim::Advance(float delta) {
    // On a leg of 60 pixels straight up in 0.5 seconds the speed is 120; a delta of 0.1 adds 12
    // and leaves 48.
    const Vector2 step = (endPos - startPos).Normalized() * moveSpeed * delta;
    adder += Vector3{step.x, step.y, 0};
    mSubstruct -= step.Magnitude();
}

void MoveAnim::PlaceWithOffsets() {
    // adder holds only the way travelled, so the path keeps its shape in pixels while the
    // projected start shifts with the camera.
    const Vector3 at = Vector3{Projection().x, Projection().y, 0} + adder + screenoffset + userOffset;
    outPos = PlaceNumber(Flat(at));
}

void MoveAnim::OnUpdate() {
    if (!mRunning) return;
    const float delta = Time::Delta();
    mTempTime += delta;
    if (mTempTime <= mDelay) return;
    mDurationTime += delta;
    // Running out of time stops the move without another placement; the number rests where the
    // previous tick put it.
    if (mDurationTime >= moveTime) return Stop();
    Advance(delta);
    if (mSubstruct > 0 || NextPos()) return PlaceWithOffsets();
    Stop();
}

void MoveAnim::ForceOffsetPos(Vector3 pos) {
    userOffset = pos;
    // A running move picks the offset up when it next places the number; a stopped one has no
    // further tick and is placed now.
    if (!mRunning) PlaceWithOffsets();
}

void MoveAnim::UnInit() {
    HUDAnimBase::UnInit();
    adder = Vector3::Zero();
    startPos = Vector2::Zero();
    endPos = Vector2::Zero();
    mTempTime = 0;
    ptList.Clear();
}

// ---- player information move

Vector2 RoleInfoMoveAnim::Projection() const { return Project(mOriginoreWorldPos); }

void RoleInfoMoveAnim::Start() {
    // With no path the animation never runs; the base Start is called just to reset the clocks.
    if (ptList.IsEmpty()) {
        HUDAnimBase::Start();
        return Stop();
    }
    MoveAnim::Start();
    // Counted from Start, delay included: with 5 seconds, a delay of 1 and a moveTime of 2, the
    // number moves from second 1 to 3 and then holds until 5.
    endTime = Time::Now() + endTimeDelay;
}

void RoleInfoMoveAnim::OnUpdate() {
    if (!mRunning) return;
    const float delta = Time::Delta();
    if (Time::Now() > endTime) {
        PlaceWithOffsets();
        return Stop();
    }
    mTempTime += delta;
    if (mTempTime <= mDelay) return;
    mDurationTime += delta;
    if (moveSpeed > 0) {
        if (mDurationTime >= moveTime) {
            // Speed 0 marks the arrival. The animation keeps running and placing the number, so it
            // still follows the camera until endTime.
            moveSpeed = 0;
        } else {
            Advance(delta);
            if (mSubstruct <= 0 && !NextPos()) moveSpeed = 0;
        }
    }
    PlaceWithOffsets();
}

void RoleInfoMoveAnim::ForceOffsetPos(Vector3 pos) { MoveAnim::ForceOffsetPos(pos); }

void RoleInfoMoveAnim::UnInit() {
    MoveAnim::UnInit();
    endTime = 0;
}

// ---- alpha

void AlphaAnim::Start() {
    HUDAnimBase::Start();
    mAdder = 0;
    mSubStruct = endAlpha - startAlpha;
    mSubSize = std::abs(mSubStruct);
    alphaSpeed = alphaTime > 0 ? mSubSize / alphaTime : mSubSize;
    // The start alpha applies at once; the delay holds back only the fade.
    if (mCanvasGroup) mCanvasGroup->SetAlpha(startAlpha);
}

void AlphaAnim::OnUpdate() {
    if (!mRunning) return;
    const float delta = Time::Delta();
    mTempTime += delta;
    if (mTempTime < mDelay) return;
    mDurationTime += delta;
    if (mDurationTime >= alphaTime) Stop();
    mAdder += alphaSpeed * delta;
    if (mAdder >= mSubSize) {
        mAdder = mSubSize;
        Stop();
    }
    // Fading from 1 to 0 in 0.5 seconds, 0.2 seconds cover 0.4 and leave an alpha of 0.6.
    const float alpha = mSubStruct < 0 ? startAlpha - mAdder : startAlpha + mAdder;
    if (mCanvasGroup) mCanvasGroup->SetAlpha(alpha);
}

void AlphaAnim::UnInit() { HUDAnimBase::UnInit(); }

// ---- pin

void PinAnim::Start() { HUDAnimBase::Start(); }

void PinAnim::UnInit() { HUDAnimBase::UnInit(); }

void PinAnim::OnUpdate() {
    const auto place = [this] {
        // userOffset is left out and ForceOffsetPos is not overridden, so stacking does not shift
        // a pinned number.
        const Vector2 at = WorldToSceenPos() + Flat(screenoffset);
        outPos = PlaceNumber(at);
    };
    // Without a duration each call places the number, whether the animation is running or not, and
    // the delay plays no part.
    if (moveTime <= 0) {
        if (mRunning) Stop();
        return place();
    }
    if (!mRunning) return;
    const float delta = Time::Delta();
    mTempTime += delta;
    // The delay only postpones the count: the number is pinned during it too, for mDelay plus
    // moveTime in all.
    if (mTempTime > mDelay) mDurationTime += delta;
    if (mDurationTime >= moveTime) return Stop();
    place();
}

}  // namespace kage
