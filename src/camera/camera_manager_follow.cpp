#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "base/log.h"
#include "camera/body_near_camera.h"
#include "camera/camera_anim_base.h"
#include "camera/camera_collision.h"
#include "camera/camera_geometry.h"
#include "camera/camera_manager.h"
#include "camera/fade_in_sight.h"
#include "common/game_define.h"
#include "common/log_manager.h"
#include "config/world/view_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "scene/loading_manager.h"
#include "ui/hud/hud_manager.h"
#include "unit/move/fly_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using MoveType = GameDefine::MoveType;

// The probe reaches this far past the camera, and a ground hit keeps the camera this far from the followed point.
constexpr float kProbeMargin = 1.5f;
// Metres above the player's feet of the lower line of sight that a tree in the way fades for.
constexpr float kKneeHeight = 0.5f;
// Nothing that the probe meets brings the camera nearer the followed point than this: the lens stays out of the
// player's head and body.
constexpr float kFollowedNearest = 1;
// Where a wall stands nearer the followed point than that, the lens stands this far before it, on his side, and never
// nearer the followed point than the second, so that it still has a heading to look along.
constexpr float kWallMargin = 0.1f;
constexpr float kLensNearest = 0.1f;
// Farther than this in one frame, the player's unit has jumped and the camera snaps instead of easing.
constexpr float kJumpDistance = 1.5f;
// A roof, a wall or a trunk this near the lens, along an edge of the picture, fills that edge: the camera comes in
// until the edges are clear this far, by steps of the second, but never nearer the followed point than the third's
// share of its distance, where a narrow lane would leave it no room: there it stays where the line puts it.
constexpr float kEdgeReach = 2;
constexpr float kEdgeStep = 0.25f;
constexpr float kEdgeNearest = 0.5f;
// A wall that the line of sight meets at a slant brings the camera this near the followed point by its slant alone.
constexpr float kSlantNearest = 1.5f;
// Nearer the followed point than this, the player's body would fill the picture: the camera rises over him, up the arc
// that keeps its distance, by steps of the second in degrees of pitch, to a pitch no steeper than the third, and comes
// down again by the fourth a second as the room lets it. Steeper, it would look down on his head and on the ground
// about his feet, with nothing of what lies ahead of him in the picture, for as long as he stood with a house's wall at
// his back. It never turns about him by itself: a turn given by hand stands.
constexpr float kRiseWithin = 2.5f;
constexpr float kRiseStep = 10;
constexpr float kRiseSteepest = 45;
constexpr float kRiseEaseDegrees = 45;
// A rise that leaves the camera nearer the followed point than this, as under an eave that overhangs the wall at his
// back, where only the steepest place clears him, looks down into his hood from a metre over it and shows nothing about
// him: such a place does not count, and where none does the camera stays behind him, brought in by the wall as
// anywhere, and his body fades as the lens comes near it (BodyNearCamera).
constexpr float kRiseFarEnough = 1.5f;
// A turn given by hand is never swung, and where neither a rise up to the steepest nor a place over his shoulder
// stands the lens clear of him, it climbs on up the wall at his back, by steps of the first, to a pitch no steeper
// than the second, looking down on him, with his plate and his feet within the third's share of the picture: level,
// a wall or a step's side a hand behind him held it 0.4 to 1 m off him, his dithered head and shoulder a third of the
// picture, cut by its edge, and the rest grass. Eaves and roofs over him stop it as they stop the rise.
constexpr float kClimbStep = 5;
constexpr float kClimbSteepest = 80;
constexpr float kClimbShownWithin = 0.9f;
// On its way up to a climb or down from it, nearer him than a rise stands far enough off, a lens that looks down
// steeper than this, in degrees of pitch, looks into his hood: under load, easing up the store's wall, it looked down
// at 74 degrees from 1.3 m.
constexpr float kSteepestNear = 30;
// Where no rise does, the camera swings round him, level, by steps of the first in degrees of yaw, to either side, up
// to the second, to the least swing that stands it the third off him, where his whole body and his plate over his head
// stand in the picture at a field of view of 50 degrees: it looks along the wall at his back, at him, rather than into
// his back from a step behind him, where neither his body nor his plate showed and he could not tell which way he
// faced. It swings back as the room lets it; its rotation stays the one that the drag or the follow gave it.
constexpr float kSwingStep = 15;
// A reset of a camera risen or swung so seeks, by steps of the first in degrees of yaw either way from behind him, up
// to the second, the heading nearest behind him from which the camera stands as far off him as a rise would.
constexpr float kResetStep = 30;
constexpr float kResetWidest = 180;
constexpr float kSwingWidest = 90;
constexpr float kSwingFarEnough = 2;
// Swung, nothing may stand this near the lens along the picture's edges: farther, the wall at his back shows as a wall
// seen down its length; nearer, it would fill a side of the picture as a slab.
constexpr float kSwingEdgeReach = 1;
// The swing eases in and out toward what the wall asks for, a damped spring of this many seconds: at once, the picture
// turned by up to 90 degrees in one frame. Within the second, in degrees, it stands there.
constexpr float kSwingEaseSeconds = 0.2f;
// The camera keeps what it stands at, a rise, a swing or neither, until another stands clearly farther off him, by
// this many metres: each change starts a new ease along the arc round him.
constexpr float kChoiceMargin = 0.5f;
// Where that ease would carry the lens into him, the places along the rest of its way tried, by this many shares.
constexpr int kEaseSkipShares = 16;
// A turn given by hand is never swung: where the wall would bring the lens so near him that his body filled the
// picture, it stands beside him instead, across the view, by steps of the first in metres to either side up to the
// second, over his shoulder, still looking the way he turned it, as far off as the follow's own probe lets it, at the
// least move that stands it as far off him as a swing would, with his plate, his shoulders and his waist within the
// fourth's share of the picture. Where the wall behind the lens leaves it too near for his plate to show level with
// him, it stands higher by the same steps up to the third, its pitch unchanged, so that the picture still looks ahead
// the way it was turned: tilted down over him instead, 30 degrees from 2.5 m, his faded body stood in a picture of the
// ground and the wall's foot. Short of that distance, only where it stands the sixth farther off him than the rise.
// Dragged toward the smithy's wall a metre beside him, the lens stood 45 degrees over him a metre and a half off, then
// level at 1.25 m, his faded body filling the picture. It eases there as it swings; within the seventh, in metres, it
// stands there. His waist is the fifth below his look-at point.
constexpr float kShoulderStep = 0.25f;
constexpr float kShoulderWidest = 1.25f;
constexpr float kShoulderLiftMost = 1;
constexpr float kShoulderShownWithin = 0.9f;
constexpr float kWaistBelow = 0.3f;
constexpr float kShoulderGain = 0.5f;
constexpr float kShoulderArrived = 0.02f;
// Nearer than these, in metres, in share of the follow's distance and in degrees, he stands where the last search over
// his shoulder stood him, turned as then: it finds the same.
constexpr float kSoughtSame = 0.005f;
constexpr float kSoughtSameScale = 1e-4f;
constexpr float kSoughtSameDegrees = 0.05f;
constexpr float kSwingArrivedDegrees = 0.5f;
// Metres a second by which a swung lens moves out along a line that stands clear past a rise's reach.
constexpr float kSwingOutSpeed = 4;
// A camera turned this many degrees of yaw or more from the way the player faces looks across him or at his face.
constexpr float kAcrossHimDegrees = 90;
// A move of the lens off a wall beside it keeps his plate, this many metres over his look-at point, and his feet
// within this share of the picture about its middle, where they stood within it: its name whole.
constexpr float kPlateAbove = 0.9f;
constexpr float kShownWithin = 0.8f;
// While the player walks, lines this far to either side of the line of sight, across the view, say how near what
// the line meets brings the camera: they meet a wall about him as near as the line does, and pass a trunk or a post,
// anything narrower than twice this, about the breadth of his shoulders. Such a thing within the distance above
// crosses the line only for a moment as he walks by, and the camera looks past it rather than rise over him.
constexpr float kThinAcross = 0.6f;
// Slower than this, in metres a second over the ground, the player stands; for this many seconds after he stops, he
// still counts as walking, so that a frame in which the mover did not move him does not raise the camera.
constexpr float kWalkingSpeed = 0.5f;
constexpr float kWalkingHoldSeconds = 0.5f;
// It comes down where that leaves it no nearer the player than the distance above by more than this, which is less
// than the step at which it rises again.
constexpr float kRiseSlack = 0.01f;
// A wall or a post that stands beside the lens nearer than this, across the view, fills a band of the
// picture down its side, dark and close up, as a slab; the lens stands this far off it, moved away from it across
// the view (`SideShift`). From there a wall that runs on before the lens shows as a wall seen down its length, its far
// corner standing in the picture; a wider berth throws the follow off its line past a house as the player walks.
constexpr float kSideClearance = 0.6f;
// Where the whole move would take him out of the picture, shorter ones are tried, by this many shares of it.
constexpr int kSideShiftShares = 4;
// Half the breadth of his shoulders: lines that far to either side of the line of sight, across the view, meet a wall's
// corner that the line itself passes by a hair, which would hide that half of his body.
constexpr float kBodyHalfWidth = 0.25f;
// The ideal and probed positions differ by more than this while an obstacle pulls the camera in.
constexpr float kPullTolerance = 0.05f;
constexpr float kArrivedDistance = 0.3f;
constexpr float kGlideArrivedDistance = 0.1f;
constexpr float kZoomOutSlack = 0.1f;
constexpr float kTweenDoneTolerance = 0.05f;
constexpr float kRotationArrivedDegrees = 1;
constexpr float kCatchUpAlignedDegrees = 0.5f;
// Degrees of yaw of the side rules.
constexpr float kSideYaw = 20;
constexpr float kLeftSideYaw = 25;
constexpr float kLeftSideAutoRotateSpeed = 3;
constexpr float kFashionPitch = 12;
constexpr float kTurnToFollowRate = 0.1f;
// The angle between the camera's and the player's forward from which auto rotation resumes.
constexpr float kAutoRotateAngle = 75;
constexpr int kAutoRotateCheckEvery = 4;

// What the player walks on lies on "Ground": the ground itself, the paths and the shrine's steps. A face of it whose
// normal rises by this much or more, no steeper than 60 degrees, is a floor, which the lens looks down on; any other, a
// step's side, stands up before the lens as a house's wall does. Counted as a floor, the steps' side brought the lens
// no nearer him than 1.5 m, which left it inside the top step as he walked at it past the shrine's lantern, and it
// stood a few centimetres off the steps' side, which filled the picture.
constexpr float kFloorFacing = 0.5f;

bool IsFloor(const RayHit& hit) {
    return hit.collider->Object()->Layer() == Layers::kGround && hit.normal.y >= kFloorFacing;
}

bool IsThinProp(const RayHit& hit) {
    const SceneObject& object = *hit.collider->Object();
    return object.Layer() == Layers::kBuild && object.Tag() == kThinPropTag;
}

// The nearest hit on the line from `from` to `to` that is not a thin prop. Most lines meet a few colliders; one that
// meets more than the buffer holds, all of them thin, asks again for all of them.
bool ProbeCast(Vector3 from, Vector3 to, RayHit& hit, int layers) {
    const Vector3 way = to - from;
    const float length = way.Magnitude();
    if (length <= 0) return false;
    const Ray ray{from, way / length};
    std::array<RayHit, 8> some;
    const int count = Physics::RaycastInto(some, ray, length, layers);
    const auto take = [&](std::span<const RayHit> hits) {
        const auto solid = std::ranges::find_if(hits, [](const RayHit& each) { return !IsThinProp(each); });
        if (solid == hits.end()) return false;
        hit = *solid;
        return true;
    };
    if (take(std::span(some).first(count))) return true;
    if (count < static_cast<int>(some.size())) return false;
    const List<RayHit> all = Physics::RaycastAll(ray, length, layers);
    return take(std::span(all.begin(), all.end()));
}

// The identity stands for "none yet", as the all-zero rotation does.
bool IsUnset(Quaternion rotation) {
    return rotation == Quaternion::Identity() || Quaternion::Dot(rotation, rotation) == 0;
}

// One unit a frame, whatever the frame time.
Vector3 StepTowards(Vector3 from, Vector3 to) {
    const float apart = Vector3::Distance(from, to);
    return apart > 0 ? Vector3::Lerp(from, to, 1 / apart) : to;
}

// Risen, the camera stands no farther off the followed point than it rises within: over the player, not over the roofs
// about him, where the line over him is clear. A swing is sought within the same reach (SwingAside).
// Whether a yaw in degrees is the side turn `turn`, read back from a quaternion to within a hair.
bool SameTurn(float yaw, Quaternion turn) {
    return std::abs(Math::DeltaAngle(yaw, turn.EulerAngles().y)) < kSoughtSameDegrees;
}

Vector3 RisenReach(Vector3 target, Vector3 ideal) {
    const float from = Vector3::Distance(target, ideal);
    return from > kRiseWithin ? target + (ideal - target) / from * kRiseWithin : ideal;
}

// The move stick's and the combat buttons' graphics as the main screen last measured them (HUDManager::ControlBlocks),
// in shares of the picture that `lens` draws, from its lower left; none while the main screen shows none.
List<Rect> ControlsInPicture(const Camera& lens) {
    List<Rect> controls;
    const Ref<HUDManager> plates = HUDManager::Instance();
    const Ref<RectTransform> root = plates ? plates->HUDRoot() : nullptr;
    if (!root || plates->ControlBlocks.IsEmpty()) return controls;
    const Ref<Canvas> canvas = Canvas::Nearest(root);
    const Ref<Camera> canvasCamera = canvas ? canvas->WorldCamera() : nullptr;
    const auto inPicture = [&](Vector2 local) {
        const Vector2 screen =
            RectTransform::WorldToScreen(root->Transform()->TransformPoint({local.x, local.y, 0}), canvasCamera);
        const Vector3 seen = lens.ScreenToViewportPoint({screen.x, screen.y, 0});
        return Vector2{seen.x, seen.y};
    };
    for (const Rect& block : plates->ControlBlocks) {
        const Vector2 one = inPicture(block.Min()), other = inPicture(block.Max());
        controls.Add(Rect::MinMax(Vector2::Min(one, other), Vector2::Max(one, other)));
    }
    return controls;
}

}  // namespace

void CameraManager::TraceLens(float off, float offBefore, float movedElsewhere) {
    constexpr float kTracedWithin = 1.5f, kTracedLeap = 1, kMovedElsewhere = 0.01f;
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    const Vector3 eye = camera->Position();
    mTracedLens = eye;
    const bool near = off < kTracedWithin;
    const bool wasNear = std::exchange(mTracedNear, near);
    const bool leapt = std::isfinite(offBefore) && offBefore - off >= kTracedLeap;
    if (!near && !wasNear && !leapt && movedElsewhere <= kMovedElsewhere) return;
    const Vector3 at = mRole->LookAtPoint->Position();
    const Vector3 feet = mRole->Transform()->Position();
    const Vector3 turn = mCameraQuaternion.EulerAngles();
    const Vector3 wanted = IsUnset(mDesertRotate) ? turn : mDesertRotate.EulerAngles();
    const Vector3 looks = camera->Rotation().EulerAngles();
    static const int kProbeLayers = Layers::Mask({"Default", "Build", "Ground"});
    RayHit hit;
    const bool met = ProbeCast(at, Place(at, Risen(mRisePitch), tempScale), hit, kProbeLayers);
    const Ref<SceneTransform> lookParent = mRole->LookAtPoint->Parent();
    Log::Info(
        "lens {:.2f} m off ({:.2f} the frame before) at ({:.2f}, {:.2f}, {:.2f}), look-at point {}/{} at ({:.2f}, "
        "{:.2f}, {:.2f}), feet ({:.2f}, "
        "{:.2f}, {:.2f}); moved elsewhere {:.2f} m; turn ({:.1f}, {:.1f}) toward ({:.1f}, {:.1f}), lens looks ({:.1f}, "
        "{:.1f}); zoom {:.2f} of {:.2f}, pulled to {:.2f}, in collision {}, easing out {}; rise {:.1f} toward {:.1f}, "
        "swing {:.1f} toward {:.1f}, shoulder {:.2f} lift {:.2f}; by hand {}, drag moved {}, auto-follow {}, auto-turn "
        "{}, rate {}, mode {}, action {}, walk {}, stood {:.2f} s; switching mode {}, look at {}, lens shift ({:.2f}, "
        "{:.2f}, {:.2f}); the line behind meets {} at {:.2f} m; frame {:.3f} s",
        off, offBefore, eye.x, eye.y, eye.z, lookParent ? lookParent->Object()->Name() : "-",
        mRole->LookAtPoint->Object()->Name(), at.x, at.y, at.z, feet.x, feet.y, feet.z, movedElsewhere, turn.x, turn.y,
        wanted.x, wanted.y, looks.x, looks.y, tempScale, mLengthcoefficient, tempCollisionScale, mIsInCollision, tween,
        mRiseShown, mRisePitch, mSwingYaw, mSwingGoal, mShoulder, mShoulderLift, mTurnedByHand, mDragMoved, bmooth,
        mIsAutoRotate, static_cast<int>(mRotateMode), static_cast<int>(mCameraMode), static_cast<int>(mCameraAction),
        mAutoFindPathing, mStoodSeconds, mIsSwitchCameraMode, mbLookAtTarget, mLensShift.x, mLensShift.y, mLensShift.z,
        met ? hit.collider->Object()->Name() : std::string("nothing"), met ? hit.distance : 0.0f, Time::Delta());
}

void CameraManager::OnLateUpdate() {
    if (const Ref<LoadingManager> loading = LoadingManager::Instance(); loading && loading->IsLoading) return;
    // With the trace on, where the lens stands as the frame's follow begins, to tell a move that the follow did not
    // make since the last frame.
    static const bool traced = std::getenv(kLensTraceVariable) != nullptr;
    const bool tracedBefore = traced && mCurrentCamera && mTracedLens;
    const float movedElsewhere =
        tracedBefore ? Vector3::Distance(mCurrentCamera->Transform()->Position(), *mTracedLens) : 0;
    const float offBefore = tracedBefore && mRole && mRole->LookAtPoint
                                ? Vector3::Distance(*mTracedLens, mRole->LookAtPoint->Position())
                                : Math::kInfinity;
    if (traced) mTracedLens.reset();
    MoveCamera();
    // Only the follow brings the camera so near him; an animation or a talk's focus frames him as it means to.
    const bool follows = mCurrentCamera && mRole && mRole->LookAtPoint && !InActAnimation && !mIsCameraAnimation &&
                         !(cameraAnim && cameraAnim->Running());
    const float distance =
        follows ? Vector3::Distance(mCurrentCamera->Transform()->Position(), mRole->LookAtPoint->Position())
                : std::numeric_limits<float>::infinity();
    // The dressing room and the fight's end stand close before him to show him: they fade nothing.
    const bool frames = mCameraAction == CameraAction_Fashion || FightOver;
    if (traced && follows) TraceLens(distance, offBefore, movedElsewhere);
    mBodyNearCamera.Update(mRole, distance, Time::Delta(), frames);
    // A tree, a lantern or another unit between the lens and him fades while it stands there: lines to his look-at
    // point and to his knees, from the lens and, for the scenery, from the corners of its near plane. A unit before
    // him that looms over the stick, the combat buttons or the view fades too.
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!follows) {
        FadeInSight::UpdateAll(nullptr, {}, Time::Delta());
        if (units) mUnitsInSight.Update(nullptr, {}, nullptr, units->UnitObjects(), Time::Delta());
        return;
    }
    const Vector3 eye = mCurrentCamera->Transform()->Position();
    const Vector3 sights[] = {mRole->LookAtPoint->Position(),
                              mRole->Transform()->Position() + Vector3{0, kKneeHeight, 0}};
    // The fixed and the 2.5D views look down on him from among the crowns.
    const bool lookingDown = mCameraMode == CameraMode_25DLock || mCameraMode == CameraMode_25;
    const Camera& lens = *mCurrentCamera;
    const std::array<Vector3, 4> nearPlane = NearPlaneCorners(eye, mCurrentCamera->Transform()->Rotation(),
                                                              lens.nearClipPlane, lens.fieldOfView, lens.Aspect());
    FadeInSight::UpdateAll(&eye, sights, Time::Delta(), lookingDown, nearPlane);
    const List<Rect> controls = ControlsInPicture(lens);
    if (units)
        mUnitsInSight.Update(&eye, sights, mRole, units->UnitObjects(), Time::Delta(), &lens,
                             std::span(controls.begin(), controls.end()), mRole->mLockTarget);
}

void CameraManager::MoveCamera() {
    if (mCurrentCamera) maskCull = mCurrentCamera->cullingMask;
    if (InActAnimation) return;
    FindRole();
    if (!mIsCameraAnimation) {
        // A glide that has not started, or has ended, leaves the camera to follow.
        // Held here: a glide that stops itself drops the manager's hold inside Tick.
        if (const Shared<CameraAnimBase> glide = cameraAnim; glide && glide->Running()) {
            glide->Tick();
        } else {
            CameraMovement();
        }
        return;
    }
    if (!mCameraAnimationFollow || !mCameraAnimationTrans) return;
    if (CameraAnimationTrans) {
        mCameraAnimationTrans->SetPosition(CameraAnimationTrans->Position());
    } else if (CameraAnimationBoss) {
        if (CameraAnimationBoss->Transform())
            mCameraAnimationTrans->SetPosition(CameraAnimationBoss->Transform()->Position());
    } else if (mRole && mRole->Transform()) {
        mCameraAnimationTrans->SetPosition(mRole->Transform()->Position());
    }
}

void CameraManager::CameraMovement() {
    if (!mCurrentCamera || !mRole) return;
    const bool walking = mRole->IsFindingPath();
    if (mRotateMode == CameraRotateMode_Manul && Time::Now() > mNextToAutoModeTime && walking) {
        SetmSmooth(true);
        mIsAutoRotate = true;
        mFollowAngleOffset = Quaternion::Identity();
        mWalkWithoutSideTurn = true;
    }
    // Straight behind the player, the camera would stand in line with her and whom she walked up to, who faces her
    // at the walk's end: her back would hide him. It turns back to its side, over her shoulder.
    if (mWalkWithoutSideTurn && !walking) {
        mWalkWithoutSideTurn = false;
        mFollowAngleOffset = mOffsetAngle;
        mIsAutoRotate = true;
    }
    if (bmooth) {
        AutoFollow();
    } else if (!InActAnimation && !FightOver) {
        CheckCameraMode_LockTarget();
        CameraPosition();
    }
    if (FightOver) {
        OnFightOverRolePos();
        return;
    }
    switch (mCameraMode) {
        case CameraMode_25DLock:
        case CameraMode_25:
        case CameraMode_3D:
            if (mSetLockBoss && mBoss) {
                mCameraMode = CameraMode_LockTarget;
                return;
            }
            if (mbLookAtTarget && mRole && mRole->LookAtPoint) LookAtTarget();
            return;
        case CameraMode_LockTarget:
            LockTargetModeStep();
            return;
        default:
            LogManager::LogError("Invalid Camera Mode");
            return;
    }
}

void CameraManager::LookAtTarget() {
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    // Moved off a wall beside it, the lens looks past him as far to the side: the heading stays the one that the drag
    // or the follow gave it, rather than turning back toward him as he is dragged along the wall.
    camera->LookAt(mRole->LookAtPoint->Position() + mLensShift);
    if (mRole->mMoveType == MoveType::HANG) camera->SetRotation(mCameraQuaternion * mCurrUsSideDownQuat);
}

void CameraManager::AutoFollow() {
    if (!mRole || !mRole->Transform() || !mRole->LookAtPoint) return;
    const bool fighting = mCameraAction == CameraAction_Attack || mCameraAction == CameraAction_Boss;
    if (delayExecute == kAutoRotateCheckEvery - 1) {
        delayExecute = 0;
        if (!fighting) CheckCanRotateAngle();
    } else {
        ++delayExecute;
    }
    if (mSetPathAutoRotate && mIsAutoRotate && !fighting) SmoothRotate();
    FollowTarget(mRole->LookAtPoint->Position());
}

void CameraManager::CheckCanRotateAngle() {
    if (!mRole) {
        mIsAutoRotate = false;
        return;
    }
    if (!mRole->LookAtPoint || mIsAutoRotate || !mCurrentCamera) return;
    Vector3 forward = mCurrentCamera->Transform()->Forward();
    forward.x = 0;
    const float apart = Vector3::Angle(forward, mRole->LookAtPoint->Forward());
    mIsAutoRotate = apart >= kAutoRotateAngle || mLookSide != LookAtAuto;
}

Quaternion CameraManager::GetDestRotation() { return DestRotation(mFollowAngleOffset); }

Quaternion CameraManager::DestRotation(Quaternion sideTurn) {
    const Ref<RoleObject> role = FindRole();
    if (!role || !role->LookAtPoint) return mCameraQuaternion;
    const Vector3 forward = sideTurn * role->LookAtPoint->Forward();
    const Vector3 look = Quaternion::LookRotation(forward).EulerAngles();
    return Quaternion::Euler(mCameraAction == CameraAction_Fashion ? kFashionPitch : mCameraAngle, look.y, look.z);
}

void CameraManager::SmoothRotate() { mDesertRotate = GetDestRotation(); }

bool CameraManager::NeedResetCamera() {
    const std::optional<float> offWall = ResetOffWall();
    const Quaternion reset = offWall ? ResetRotation(*offWall) : GetDestRotation();
    // The buttons set the action right after they ask, and that gives the side turn back unless a reset turned the
    // camera off a wall: where the side rule had put the camera on her other side, the tap answered that it already
    // looked her way and then turned it 40 degrees over to the side turn's own side.
    const Quaternion left = mResetTurnsOffWall || offWall ? reset : DestRotation(mOffsetAngle);
    return Quaternion::Angle(reset, mCameraQuaternion) >= kRotationArrivedDegrees ||
           Quaternion::Angle(left, mCameraQuaternion) >= kRotationArrivedDegrees;
}

std::optional<float> CameraManager::ResetOffWall() {
    const std::optional<float> turn = WallResetTurn();
    // Where the lens stands so near him that his body fades and fills the picture, and the tap would leave it as
    // near, as by the house at (7 10), 2.5 to 2.7 m behind him, a turn from behind him that stands it clearly
    // farther off, out to where his body shows whole, is the one the tap takes: that near, the tap answered that
    // the camera already looked his way and left it there, a wall's line counting as clear of him from the rise's
    // reach on. A lens that stands farther off comes behind him, to whatever rise or swing the wall there asks for.
    if (!mCurrentCamera || !FindRole() || !mRole->LookAtPoint) return turn;
    const Vector3 target = mRole->LookAtPoint->Position();
    if (Vector3::Distance(target, mCurrentCamera->Transform()->Position()) >= kBodyFadeFrom - kPullTolerance)
        return turn;
    const float off = OffHimAlong(turn ? ResetRotation(*turn) : DestRotation(mOffsetAngle));
    if (off < kBodyFadeFrom - kPullTolerance) {
        if (const std::optional<float> roomier = RoomierTurn(off)) return roomier;
    }
    return turn;
}

std::optional<float> CameraManager::WallResetTurn() {
    if (PulledOverOrAside()) return ResetTurn();
    // One that a reset turned off a wall stands where the reset put it.
    if (mResetTurnsOffWall) return mFollowAngleOffset.EulerAngles().y;
    // Level behind him, the side turn that the buttons' action gives back may stand where a wall holds the lens near
    // him: by the elder, the reset turned the camera from 3 m off her on her one side over to the smithy's wall on
    // the other, where it rose and stood 2.5 m off her, her faded body filling the picture, within 3 s of a clear view
    // as it passed behind her. The side that stands clearly farther off is taken and kept instead.
    // One that a turn under way took so stands on that side while it stands farther off.
    const float side = OpenerSide(mSideTakenStanding ? mFollowAngleOffset : mOffsetAngle);
    if (SameTurn(side, mOffsetAngle)) return std::nullopt;
    return side;
}

bool CameraManager::PulledOverOrAside() const { return mRisePitch > 0 || Swung() || Shouldered(); }

float CameraManager::OffHimAlong(Quaternion rotation) {
    if (!mCurrentCamera || !FindRole() || !mRole->LookAtPoint) return Math::kInfinity;
    const Vector3 target = mRole->LookAtPoint->Position();
    const Vector3 ideal = Place(target, rotation, std::max(tempScale, mLengthcoefficient));
    return Vector3::Distance(target, ProbeLine(target, ideal, rotation).final);
}

std::optional<float> CameraManager::RoomierTurn(float off) {
    if (!mCurrentCamera || !FindRole() || !mRole->LookAtPoint) return std::nullopt;
    const Vector3 target = mRole->LookAtPoint->Position();
    for (float turn = 0; turn <= kResetWidest; turn += kResetStep) {
        for (const float side : {1.0f, -1.0f}) {
            const Quaternion rotation = ResetRotation(side * turn);
            const Vector3 ideal = Place(target, rotation, std::max(tempScale, mLengthcoefficient));
            const float wanted = std::min(kBodyFadeFrom, Vector3::Distance(target, ideal));
            const float stands = Vector3::Distance(target, ProbeLine(target, ideal, rotation).final);
            if (stands >= wanted - kPullTolerance && stands >= off + kChoiceMargin) return side * turn;
            if (turn == 0) break;
        }
    }
    return std::nullopt;
}

bool CameraManager::StandsOnOpenerSide() {
    if (mStoodSeconds < kWalkingHoldSeconds || mAutoFindPathing) return false;
    const float side = Math::DeltaAngle(0, mFollowAngleOffset.EulerAngles().y);
    return !SameTurn(side, mOffsetAngle) && SameTurn(OpenerSide(mOffsetAngle), mFollowAngleOffset);
}

Quaternion CameraManager::ResetRotation(float turn) {
    const Ref<RoleObject> role = FindRole();
    if (!role || !role->LookAtPoint) return mCameraQuaternion;
    const Vector3 look = Quaternion::LookRotation(role->LookAtPoint->Forward()).EulerAngles();
    return Quaternion::Euler(mCameraAngle, look.y + turn, look.z);
}

float CameraManager::ResetTurn() {
    if (!mCurrentCamera || !FindRole() || !mRole->LookAtPoint) return 0;
    const Vector3 target = mRole->LookAtPoint->Position();
    for (float turn = 0; turn <= kResetWidest; turn += kResetStep) {
        for (const float side : {1.0f, -1.0f}) {
            const Quaternion rotation = ResetRotation(side * turn);
            const Vector3 ideal = Place(target, rotation, mLengthcoefficient);
            const float wanted = std::min(kRiseWithin, Vector3::Distance(target, ideal));
            if (Vector3::Distance(target, ProbeLine(target, ideal, rotation).final) >= wanted - kPullTolerance)
                return side * turn;
            if (turn == 0) break;
        }
    }
    return 0;
}

Vector3 CameraManager::GetDesertLocation() {
    const Ref<RoleObject> role = FindRole();
    if (!role || !role->LookAtPoint) return mCurrentCamera ? mCurrentCamera->Transform()->Position() : Vector3{};
    return Place(role->LookAtPoint->Position(), mCameraQuaternion, mLengthcoefficient);
}

void CameraManager::FollowTarget(Vector3 targetPos) {
    mLensShift = Vector3::Zero();
    UpdateZoom();
    UpdateRotate();
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    if (mInQte) {
        mDesertRotate = mCameraQuaternion;
        camera->SetPosition(targetPos + QteOffset);
        return;
    }
    // In him the frame before, or standing clear of him over him or beside him only for that.
    mLensInHim =
        mClearOfHimHeld || Vector3::Distance(targetPos, camera->Position()) < kFollowedNearest - kPullTolerance;
    mClearOfHimHeld = false;
    FollowRotate();
    if (SetSmartRotate() && mSmartRotateFlag && mRole && mRole->isRunOrFightRun()) SmartRotateDirection();
    if (tempCollisionScale > mLengthcoefficient) tempScale = tempCollisionScale;
    const Quaternion placed = Risen(mRisePitch);
    Vector3 ideal = Place(targetPos, placed, tempScale);
    if (!mRole || !mRole->LookAtPoint) return;
    CountStanding();

    Vector3 final = FollowProbe(targetPos, mRisePitch > 0 || Swung() ? RisenReach(targetPos, ideal) : ideal, placed);
    RiseOver(targetPos, ideal, final);
    // Over his shoulder, the lens stands behind a point beside him, and looks past him as far to the side.
    const Vector3 pivot = ShoulderPoint(targetPos);
    // The lens climbs to the rise and comes down from it over a fifth of a second, as it swings: at once, it leapt
    // from behind his back to over his head in one frame as he backed into a wall.
    Quaternion shown = Risen(mRisePitch);
    if (mRiseShown != mRisePitch) {
        mRiseShown = Math::SmoothDamp(mRiseShown, mRisePitch, mRiseSpeed, kSwingEaseSeconds, Time::Delta());
        if (std::abs(mRiseShown - mRisePitch) < kSwingArrivedDegrees) {
            mRiseShown = mRisePitch;
            mRiseSpeed = 0;
        }
        shown = Risen(mRiseShown);
        ideal = Place(pivot, shown, tempScale);
        final = ProbeLine(pivot, mRiseShown > 0 || Swung() ? RisenReach(pivot, ideal) : ideal, shown).final;
    }
    EaseClearOfHim(pivot, shown, ideal, final);
    // Whatever the probe meets brings the camera no nearer the player than this, as far as the room behind the lens
    // lets it: a wall behind it comes toward him as he walks at the lens by keys, which do not turn it, and he walked
    // into the lens and stood with it in his head.
    const float idealFrom = Vector3::Distance(pivot, ideal);
    if (const float nearest = std::min(kFollowedNearest, idealFrom); Vector3::Distance(pivot, final) < nearest) {
        const Vector3 away = (ideal - pivot) / idealFrom;
        const float room = RoomBehindLens(pivot, away, nearest);
        if (room > Vector3::Distance(pivot, final)) final = pivot + away * room;
    }
    const Vector3 rolePosition = mRole->Transform()->Position();
    const bool jumped =
        mLastPosition != Vector3::Zero() && Vector3::Distance(rolePosition, mLastPosition) > kJumpDistance;
    mLastPosition = rolePosition;

    LetZoomOut(pivot, shown, ideal, final);
    const bool pulled = Vector3::Distance(ideal, final) > kPullTolerance;
    if (!FollowZoom(pivot, final, pulled, jumped)) return;
    // After the zoom, which reads how far along the line the camera stands: the move across the view is no pull.
    const Vector3 beside = StandOffSides(pivot, final, shown);
    mLensShift = pivot - targetPos + beside - final;
    FollowMove(beside);
    if (tween && std::abs(tempScale - mLengthcoefficient) <= kTweenDoneTolerance) tween = false;
    TurnToHisFacing(pulled || PulledOverOrAside());
    // Come to rest so near him that his body fades and fills the picture, it takes the side turn that stands clearly
    // farther off, as a turn under way does (TakeOpenerSide): beside the house at (7 10) after a hand-in the lens
    // stood 2.5 to 2.7 m in his back on the one side for as long as he stood, the other side 5.2 m off him.
    if (mStoodSeconds >= kWalkingHoldSeconds && !mAutoFindPathing && !mIsAutoRotate && !mInRestCamera &&
        !mResetTurnsOffWall && Vector3::Distance(pivot, beside) < kBodyFadeFrom - kPullTolerance)
        TakeOpenerSide();
}

void CameraManager::LetZoomOut(Vector3 target, Quaternion shown, Vector3& ideal, Vector3& final) {
    // Pulled in, the zoom comes back out only once the place where it stands is clear; but the edges of the picture
    // meet a wall beside a lens near him that they miss from the whole follow distance. By the house at (7 10) after
    // a hand-in the lens stood 2.5 to 2.7 m in his back, where the edges met the house's corner, for as long as he
    // stood, its place 8 m off clear. While he stands, level, the zoom goes out to the place at the whole distance
    // where that stands clearly farther off him.
    if (mStoodSeconds < kWalkingHoldSeconds || mRiseShown != 0 || mRisePitch != 0 || Swung() || Shouldered() ||
        tempScale >= mLengthcoefficient - kTweenDoneTolerance)
        return;
    const float stands = Vector3::Distance(target, final);
    if (stands >= kBodyFadeFrom - kPullTolerance || Vector3::Distance(ideal, final) <= kPullTolerance) return;
    const Vector3 whole = Place(target, shown, mLengthcoefficient);
    const Vector3 out = ProbeLine(target, whole, shown).final;
    if (Vector3::Distance(target, out) < stands + kChoiceMargin) return;
    tempScale = mLengthcoefficient;
    tempCollisionScale = 0;
    tween = false;
    ideal = whole;
    final = out;
}

void CameraManager::EaseClearOfHim(Vector3 target, Quaternion& shown, Vector3& ideal, Vector3& final) {
    if (mRiseShown == mRisePitch && mSwingYaw == mSwingGoal) return;
    // On its way between a rise and a swing the lens passes along the arc round him through places that neither of
    // them stands at, and the wall that the two stand clear of may stand a hand behind him there: backed by keys
    // along the shrine's steps, it stood a quarter metre off his look-at point, in his head, for a third of a second
    // at a time as it went from the one to the other and back, his faded body filling the picture. Where the place
    // on the arc stands that near him, the lens goes on along the arc, at once, to the first place that stands clear
    // of him. The same holds of a place near him from which it would look down into his hood, on the way up the wall
    // to a climb or down from it.
    const auto intoHim = [&](Vector3 at, Quaternion rotation) {
        const float off = Vector3::Distance(target, at);
        if (off < kFollowedNearest - kPullTolerance) return true;
        const float pitch = Math::kRadToDeg * std::asin(std::clamp(-(rotation * Vector3::Forward()).y, -1.0f, 1.0f));
        return off < kRiseFarEnough - kPullTolerance && pitch > kSteepestNear;
    };
    if (!intoHim(final, shown)) return;
    const float rise = mRiseShown, swing = mSwingYaw;
    for (int share = 1; share <= kEaseSkipShares; ++share) {
        const float t = static_cast<float>(share) / kEaseSkipShares;
        const Quaternion on = Risen(Math::Lerp(rise, mRisePitch, t), Math::Lerp(swing, mSwingGoal, t));
        const Vector3 onIdeal = Place(target, on, tempScale);
        const Vector3 onFinal = ProbeLine(target, RisenReach(target, onIdeal), on).final;
        // Where every place before the end stands in him or over his hood, it goes on to the end at once: down from a
        // climb to a level place near him, the way ran through his hood.
        if (share < kEaseSkipShares && intoHim(onFinal, on)) continue;
        mRiseShown = Math::Lerp(rise, mRisePitch, t);
        mSwingYaw = Math::Lerp(swing, mSwingGoal, t);
        if (share == kEaseSkipShares) mRiseSpeed = mSwingSpeed = 0;
        shown = on;
        ideal = onIdeal;
        final = onFinal;
        return;
    }
}

void CameraManager::TurnToHisFacing(bool broughtIn) {
    if (mStoodSeconds < kWalkingHoldSeconds || mTurnedByHand || mTurnedToHisFacing || mInRestCamera || !broughtIn)
        return;
    // Where the lens stands once it has risen or swung as far as it eases to.
    if (mRiseShown != mRisePitch || mSwingYaw != mSwingGoal) return;
    // Turned to look across him or at his face: he walked at the lens, which does not turn, until the wall behind it
    // brought it in, and it stood there, looking away from the wall that he faced, for as long as he stood. Or so
    // near him that his body fills the picture, where neither a rise nor a swing stands it off him, as with his back
    // a hair off a wall: a fifth of a metre off, he saw nothing but himself, faded.
    const Vector3 lens = mCurrentCamera->Transform()->Position();
    const Vector3 facing = mRole->Transform()->Forward();
    const Vector3 looking = mCameraQuaternion * Vector3::Forward();
    const bool near = Vector3::Distance(mRole->LookAtPoint->Position(), lens) < kRiseFarEnough - kPullTolerance;
    const float fromBehind = Vector3::Angle(Vector3{facing.x, 0, facing.z}, Vector3{looking.x, 0, looking.z});
    if (!near && fromBehind < kAcrossHimDegrees) return;
    mTurnedToHisFacing = true;
    // To the nearest heading from behind him that stands clear, where that lies nearer behind him by a step.
    const float turn = ResetTurn();
    if (!near && std::abs(turn) > fromBehind - kResetStep) return;
    mDesertRotate = ResetRotation(turn);
    mRotateMode = CameraRotateMode_Reset;
}

void CameraManager::FollowRotate() {
    if (IsUnset(mDesertRotate)) {
        mDesertRotate = mCameraQuaternion;
        return;
    }
    const float rate = mRotateMode == CameraRotateMode_Manul   ? mManuRotateSpeed
                       : mRotateMode == CameraRotateMode_Reset ? mResetCameraRotateSpeed
                                                               : mAutoRotateSpeed;
    const float delta = Time::Delta();
    mCameraRotateSpeed = Math::Lerp(mCameraRotateSpeed, rate, delta);
    const float share = ShareIn(mCameraRotateSpeed * kTunedFrameSeconds, delta);
    if (mbFriction) mDesertRotate = Quaternion::Lerp(mDesertRotate, mCameraQuaternion, share);
    mCameraQuaternion = Quaternion::Lerp(mCameraQuaternion, mDesertRotate, share);
    if (Quaternion::Angle(mCameraQuaternion, mDesertRotate) >= kRotationArrivedDegrees) return;
    mInRestCamera = false;
    if (mIsAutoRotate && mLookSide == LookAtAuto) mIsAutoRotate = false;
    if (mInFashionMode && mCameraAction == CameraAction_Fashion) {
        mInFashionMode = false;
        mSmartRotateFlag = false;
        bmooth = false;
    }
    mbFriction = false;
}

CameraManager::Probed CameraManager::ProbeLine(Vector3 target, Vector3 ideal, Quaternion rotation) const {
    static const int kProbeLayers = Layers::Mask({"Default", "Build", "Ground"});
    const Vector3 reach = ideal + (ideal - target).Normalized() * kProbeMargin;
    RayHit hit;
    const bool onLine = ProbeCast(target, reach, hit, kProbeLayers);
    if (onLine && hit.collider->Transform() == mRole->LookAtPoint) return {ideal, ProbeMet::Looked};
    if (onLine && IsFloor(hit)) {
        const float along = std::max(Vector3::Distance(target, hit.point) - kProbeMargin, kProbeMargin);
        return {target + (hit.point - target).Normalized() * along, ProbeMet::Ground};
    }

    // A post or a trunk just beside the line, which it misses, would fill an edge of the picture close up: lines to
    // the corners of the lens's near plane meet it, and the camera comes as far in as the nearest of them reaches.
    const Camera& lens = *mCurrentCamera;
    const float length = Vector3::Distance(target, ideal);
    const Vector3 toward = (ideal - target).Normalized();
    // Not at the hit point itself, nor that near the face of a wall that the line meets at a slant: the near plane's
    // corners would stand inside the wall.
    const float clearance = NearPlaneReach(lens.nearClipPlane, lens.fieldOfView, lens.Aspect());
    const auto nearPlaneClear = [&](Vector3 at) {
        RayHit edge;
        return std::ranges::none_of(NearPlaneCorners(at, rotation, lens.nearClipPlane, lens.fieldOfView, lens.Aspect()),
                                    [&](Vector3 corner) { return MeetsWall(target, corner, edge); });
    };
    float stand = Math::kInfinity;
    if (onLine) {
        const float along = Vector3::Distance(target, hit.point);
        stand = StandOffFace(along, toward, hit.normal, clearance, kSlantNearest);
        // The slant keeps the near plane out of the face that the line meets, taken as a whole plane; but a face
        // ends at the house's corner, and a line that sweeps over the corner meets the face at a graze beyond the lens
        // or just before it, with no face beside the lens. While he walks, where the near plane stands clear of every
        // wall as near him as what the line met allows head-on, or at the lens's own place, the slant brings the lens
        // no nearer: walked home past the store's and the houses' corners, it pulled the lens from 2.5 to 4 m off him
        // to 1.5 m for a frame, out again the next, and the camera rose and swung for it.
        const float square = std::min(length, std::max(along - clearance, 0.0f));
        if (mStoodSeconds < kWalkingHoldSeconds && stand < square && nearPlaneClear(target + toward * square))
            stand = square;
    }
    bool met = onLine;
    for (const Vector3 corner :
         NearPlaneCorners(ideal, rotation, lens.nearClipPlane, lens.fieldOfView, lens.Aspect())) {
        RayHit edge;
        const float toCorner = Vector3::Distance(target, corner);
        if (toCorner <= 0 || !MeetsWall(target, corner, edge)) continue;
        met = true;
        stand = std::min(stand, std::max(length * Vector3::Distance(target, edge.point) / toCorner - clearance, 0.0f));
    }
    // Lines from his shoulders, beside the line and along it, while he stands: a wall's corner that the line passes by
    // a hair, just behind him, hid half his body from a lens 8 m off, until his first step brought the line onto it
    // and the camera up over him in one frame. A shoulder in or past a wall that he stands against is no shoulder
    // that the lens could see. While he walks a trunk that he passes crosses them only for a moment, as it does the
    // line (LookPastThin).
    const Vector3 across = rotation * Vector3::Right() * kBodyHalfWidth;
    for (const float side : {-1.0f, 1.0f}) {
        if (mStoodSeconds < kWalkingHoldSeconds) break;
        RayHit body;
        const Vector3 shoulder = target + across * side;
        if (MeetsWall(target, shoulder, body) || !MeetsWall(shoulder, ideal + across * side, body)) continue;
        met = true;
        stand = std::min(stand, std::max(body.distance - clearance, 0.0f));
    }
    Vector3 final = ideal;
    if (stand < length) final = target + toward * stand;
    if (met) final = LookPastThin(target, ideal, rotation, final, clearance, onLine);
    const bool edged = ClearEdges(target, final, rotation);
    if (met) return {final, ProbeMet::Line};
    return edged ? Probed{final, ProbeMet::Edges} : Probed{ideal, ProbeMet::Nothing};
}

bool CameraManager::MeetsWall(Vector3 from, Vector3 to, RayHit& hit) const {
    static const int kWallLayers = Layers::Mask({"Default", "Build", "Ground"});
    return ProbeCast(from, to, hit, kWallLayers) && hit.collider->Transform() != mRole->LookAtPoint && !IsFloor(hit);
}

void CameraManager::CountStanding() {
    const Vector3 at = mRole->Transform()->Position();
    const Vector3 moved = at - mLastPosition;
    const float delta = Time::Delta();
    const bool moving =
        mLastPosition != Vector3::Zero() && Vector2{moved.x, moved.z}.Magnitude() > kWalkingSpeed * delta;
    mStoodSeconds = moving ? 0 : mStoodSeconds + delta;
    if (!moving) return;
    // A walk ends a turn given by hand; one that goes on as he drags does not.
    mTurnedToHisFacing = false;
    mResetTurnsOffWall = false;
    mSideTakenStanding = false;
    if (Time::Now() - mTurnedByHandAt > kWalkingHoldSeconds) mTurnedByHand = false;
}

Vector3 CameraManager::LookPastThin(Vector3 target, Vector3 ideal, Quaternion rotation, Vector3 final, float clearance,
                                    bool onLine) const {
    const float length = Vector3::Distance(target, ideal);
    const float within = std::min(kRiseWithin, length);
    const float stands = Vector3::Distance(target, final);
    // Once he stands, what stands at his back is no longer passed: the camera rises over him.
    if (mStoodSeconds >= kWalkingHoldSeconds || stands >= within) return final;
    static const int kProbeLayers = Layers::Mask({"Default", "Build", "Ground"});
    RayHit hit;
    const auto meets = [&](Vector3 from, Vector3 to) {
        return ProbeCast(from, to, hit, kProbeLayers) && hit.collider->Transform() != mRole->LookAtPoint;
    };
    const Vector3 across = rotation * Vector3::Right() * kThinAcross;
    float beside = length;
    for (const float side : {-1.0f, 1.0f}) {
        // A line beside that starts in a wall would pass through it: what stands between it and the followed point
        // closes that side.
        if (meets(target, target + across * side)) return final;
        if (meets(target + across * side, ideal + across * side)) beside = std::min(beside, hit.distance);
    }
    const float at = StandPastThin(stands, length, within, beside, clearance);
    const Vector3 past = target + (ideal - target) / length * at;
    // Past what the line met, the lens stands beyond its far side, which the line from there back to where the probe
    // stood it meets; where that line meets nothing it starts inside the thing, which is no post. To the lines beside
    // it a house's corner that the line meets at a slant looks like a post: they meet its two walls farther off than
    // the line meets the corner, or pass them. Walked past the houses' corners, the lens stood a few centimetres past
    // the corner's face, in the house, 1.2 to 1.4 m off him.
    if (onLine && at > stands && !meets(past, final)) return final;
    return past;
}

Vector3 CameraManager::FollowProbe(Vector3 target, Vector3 ideal, Quaternion rotation) {
    const Probed probed = ProbeLine(target, ideal, rotation);
    switch (probed.met) {
        case ProbeMet::Looked:
            return ideal;
        case ProbeMet::Nothing:
        case ProbeMet::Edges:
            // The side rule answers what stands between the camera and the player; a roof beside the lens only
            // brings the camera in, or a walk along a lane of houses would turn and zoom it at every eave.
            if (mLookSide == LookAtAuto) mIsInTransAngle = false;
            if (probed.met == ProbeMet::Nothing) return ideal;
            break;
        case ProbeMet::Line: {
            // On an automatic path what the line meets turns the follow to the player's other side (the side rule).
            // So does a wall that brings the camera in to under half its distance while the player walks by hand, as
            // beside a house with the camera turned toward it, where it would stand at his back: the other side is
            // open. A camera turned by hand follows no side rule and keeps its turn: it rises over him instead
            // (RiseOver).
            // While he stands, a turn under way behind him takes the side whose place stands farther off him.
            if (mStoodSeconds >= kWalkingHoldSeconds && !mAutoFindPathing && mIsAutoRotate) {
                TakeOpenerSide();
                break;
            }
            const float stands = Vector3::Distance(target, probed.final);
            if (!mIsInTransAngle && (mAutoFindPathing || stands < Vector3::Distance(target, ideal) * kEdgeNearest)) {
                mIsInTransAngle = true;
                ReflectDirect();
            }
            break;
        }
        case ProbeMet::Ground:
            break;
    }
    mIsInCollision = true;
    mCurrentMoveSpeed = mCollisionMoveSpeed;
    return probed.final;
}

float CameraManager::OpenerSide(Quaternion sideTurn) {
    const float kept = Math::DeltaAngle(0, sideTurn.EulerAngles().y);
    if (mLookSide != LookAtAuto || !(SameTurn(kSideYaw, sideTurn) || SameTurn(-kSideYaw, sideTurn)) ||
        !mCurrentCamera || !FindRole() || !mRole->LookAtPoint)
        return kept;
    const auto off = [&](float side) { return OffHimAlong(DestRotation(Quaternion::Euler(0, side, 0))); };
    return off(-kept) > off(kept) + kChoiceMargin ? -kept : kept;
}

void CameraManager::TakeOpenerSide() {
    // The side rule reads the side from where the camera stands, and one still turning behind him after a talk or a
    // reset stands on the other side of him from where it is going: the rule sent it on toward the wall that its line
    // had met. By the elder after a hand-in it stood 2.5 m off her there, risen, her faded body filling the picture,
    // for as long as she stood. Only a turn under way takes a side, so that the camera never turns by itself while
    // he stands; and a turn given by hand is his own and keeps its side.
    if (mTurnedByHand) return;
    const float side = OpenerSide(mFollowAngleOffset);
    if (SameTurn(side, mFollowAngleOffset)) return;
    mFollowAngleOffset = Quaternion::Euler(0, side, 0);
    mSideTakenStanding = !SameTurn(side, mOffsetAngle);
    mIsAutoRotate = true;
}

float CameraManager::RoomBehindLens(Vector3 target, Vector3 away, float nearest) const {
    static const int kRoomLayers = Layers::Mask({"Default", "Build", "Ground"});
    RayHit hit;
    if (!ProbeCast(target, target + away * (nearest + kWallMargin), hit, kRoomLayers) ||
        hit.collider->Transform() == mRole->LookAtPoint)
        return nearest;
    // A wall nearer him than that, with no place over him as far off it: the lens stays on his side of it, and his
    // body, which then fills the picture, is drawn faded (BodyNearCamera). Carried into the wall, it showed the insides
    // of the house's roof, door and windows as dark slabs over the whole picture, with the player nowhere, and a drag
    // that left the wall at his back did not bring it out.
    return std::clamp(hit.distance - kWallMargin, std::min(kLensNearest, hit.distance / 2), nearest);
}

bool CameraManager::LevelInHim(Vector3 target, float off) const {
    if (!mLensInHim || off >= kFollowedNearest - kPullTolerance) return false;
    const Vector3 level = Place(target, Risen(0), tempScale);
    const float from = Vector3::Distance(target, level);
    return from < kPullTolerance || RoomBehindLens(target, (level - target) / from, std::min(kFollowedNearest, from)) <
                                        kFollowedNearest - kPullTolerance;
}

Quaternion CameraManager::Risen(float degrees, float swing) const {
    if (degrees <= 0 && swing == 0) return mCameraQuaternion;
    const Vector3 euler = mCameraQuaternion.EulerAngles();
    return Quaternion::Euler(euler.x + std::max(degrees, 0.0f), euler.y + swing, euler.z);
}

CameraManager::SwingSought CameraManager::SeekSwing(Vector3 target) const {
    const auto probe = [&](float swing) {
        const Quaternion rotation = Risen(0, swing);
        const Vector3 swungIdeal = Place(target, rotation, tempScale);
        return ProbeLine(target, swing != 0 ? RisenReach(target, swungIdeal) : swungIdeal, rotation).final;
    };
    const float wanted = std::min(kSwingFarEnough, tempScale * std::abs(mCameraOffset.z));
    const float unswung = Vector3::Distance(target, probe(0));
    // A turn given by hand stands: the wall brings the lens nearer or higher, and never turns the picture against
    // his drag, which stopped short of the wall and went no further however often he dragged.
    if (mTurnedByHand) return {0, unswung};
    // Swung, it stays swung until the place behind him stands clearly farther off than the swing, or as far off as
    // the follow stands him: a few centimetres' step along the shrine's steps took the place behind him from a hand
    // off him to 2.5 m and back, and the lens swung out and back at each, along an arc that passed through him.
    const bool held = mSwingGoal != 0;
    const auto unswungBetter = [&](float off) {
        if (!held) return unswung >= wanted - kPullTolerance;
        const float whole = Vector3::Distance(target, Place(target, Risen(0), tempScale));
        return unswung >= std::max(std::min(off + kChoiceMargin, whole), wanted) - kPullTolerance;
    };
    if (!held && unswungBetter(0)) return {0, unswung};
    // A swing that still stands clear is kept, so that it stays where it is as he stands; else the least swing, none
    // first, then the side that it stands swung to, so that it does not cross over him from one side to the other
    // while both stand as far off.
    if (held) {
        const Vector3 swung = probe(mSwingGoal);
        const float off = Vector3::Distance(target, swung);
        if (off >= wanted - kPullTolerance && EdgesClear(swung, Risen(0, mSwingGoal), kSwingEdgeReach))
            return unswungBetter(off) ? SwingSought{0, unswung} : SwingSought{mSwingGoal, off};
    }
    float best = 0, bestOff = held ? 0 : unswung;
    // Where none stands clear along the picture's edges, as with his back a hair off a wall that runs on far either
    // way, the one that stands farthest off: the lens then stands off the wall across the view (StandOffSides), with
    // the wall down a side of the picture as a wall seen down its length, rather than a fifth of a metre off his back.
    float loose = 0, looseOff = bestOff;
    const float first = mSwingGoal < 0 ? -1.0f : 1.0f;
    for (float swing = kSwingStep; swing <= kSwingWidest && bestOff < wanted - kPullTolerance; swing += kSwingStep) {
        for (const float side : {first, -first}) {
            const Vector3 swung = probe(side * swing);
            const float off = Vector3::Distance(target, swung);
            if (looseOff < wanted - kPullTolerance && off > looseOff + kPullTolerance) {
                loose = side * swing;
                looseOff = off;
            }
            // Swung along the wall, the wall must not run close down a side of the picture instead.
            if (off <= bestOff + kPullTolerance || !EdgesClear(swung, Risen(0, side * swing), kSwingEdgeReach))
                continue;
            best = side * swing;
            bestOff = off;
            if (off >= wanted - kPullTolerance) break;
        }
    }
    // A swing that still leaves it too near to draw his body would only turn the picture as well; one that stands
    // as far off as the follow stands him counts.
    const float farEnough = std::min(kRiseFarEnough, wanted) - kPullTolerance;
    if (best != 0 && bestOff >= farEnough)
        return unswungBetter(bestOff) ? SwingSought{0, unswung} : SwingSought{best, bestOff};
    if (loose != 0 && looseOff >= farEnough)
        return unswungBetter(looseOff) ? SwingSought{0, unswung} : SwingSought{loose, looseOff};
    return {0, unswung};
}

void CameraManager::SwingAside(Vector3 target, Vector3& ideal, Vector3& final, float goal) {
    mSwingGoal = goal;
    mSwingYaw = Math::SmoothDamp(mSwingYaw, mSwingGoal, mSwingSpeed, kSwingEaseSeconds, Time::Delta());
    if (std::abs(mSwingYaw - mSwingGoal) < kSwingArrivedDegrees) {
        mSwingYaw = mSwingGoal;
        mSwingSpeed = 0;
    }
    const Quaternion rotation = Risen(0, mSwingYaw);
    ideal = Place(target, rotation, tempScale);
    final = ProbeLine(target, mSwingYaw != 0 ? RisenReach(target, ideal) : ideal, rotation).final;
    // The swing is sought within a rise's reach, but a swing is level and never stands over the roofs: where its line
    // stands clear past that reach, the lens moves out along it as far off him as the follow's distance, as the zoom
    // eases out past a wall. Held at the reach, a swing of 15 degrees by the smithy's corner stood 2.5 m off her, her
    // faded body filling the middle of the picture, with the swung line clear 3.3 m off her, for as long as she stood;
    // and by Sen's door, swung 45 degrees along the store's wall, the zoom stayed pulled in to a third by the reach
    // itself, so that the swung line, clear 8 m out, was probed no farther than 2.6 m.
    if (mSwingYaw == 0 || Vector3::Distance(target, final) < kRiseWithin - kPullTolerance) return;
    const Vector3 whole = Place(target, rotation, std::max(tempScale, mLengthcoefficient));
    const Vector3 beyond = ProbeLine(target, whole, rotation).final;
    const float at = Vector3::Distance(target, beyond);
    if (at <= kRiseWithin) return;
    // Out from where it stands at the zoom's own pace, as the follow eases out once a wall is passed.
    const float stands = std::max(Vector3::Distance(target, mCurrentCamera->Transform()->Position()), kRiseWithin);
    const float reach = std::min(at, stands + kSwingOutSpeed * Time::Delta());
    final = target + (beyond - target) / at * reach;
}

Vector3 CameraManager::ShoulderPoint(Vector3 target) const {
    if (mShoulder == 0 && mShoulderLift == 0) return target;
    const Vector3 right = mCameraQuaternion * Vector3::Right();
    return target + Vector3{right.x, 0, right.z}.Normalized() * mShoulder + Vector3{0, mShoulderLift, 0};
}

CameraManager::SwingSought CameraManager::SeekShoulder(Vector3 target) {
    if (!mTurnedByHand) return {0, 0};
    const Quaternion turn = Risen(0);
    if (Vector3::Distance(target, mShoulderSoughtAt) < kSoughtSame &&
        std::abs(tempScale - mShoulderSoughtScale) < kSoughtSameScale && mShoulderGoal == mShoulderSoughtGoal &&
        Quaternion::Angle(turn, mShoulderSoughtTurn) < kSoughtSameDegrees)
        return {mShoulderSoughtSwing, mShoulderSoughtOff, mShoulderSoughtLift, mShoulderSoughtHeadOnly};
    const SwingSought found = SearchShoulder(target);
    mShoulderSoughtAt = target;
    mShoulderSoughtTurn = turn;
    mShoulderSoughtScale = tempScale;
    mShoulderSoughtGoal = mShoulderGoal;
    mShoulderSoughtSwing = found.swing;
    mShoulderSoughtOff = found.off;
    mShoulderSoughtLift = found.lift;
    mShoulderSoughtHeadOnly = found.headOnly;
    return found;
}

CameraManager::SwingSought CameraManager::SearchShoulder(Vector3 target) const {
    const Quaternion rotation = Risen(0);
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 across = Vector3{right.x, 0, right.z}.Normalized();
    const Camera& lens = *mCurrentCamera;
    const auto walled = [&](Vector3 from, Vector3 to) {
        RayHit hit;
        return MeetsWall(from, to, hit);
    };
    // How far off him the lens stands behind the point `by` metres beside him and `lift` over him, turned as he
    // turned it; 0 where that point stands in or past a wall, a wall's corner stands between the lens and him, or his
    // plate, his shoulders or his waist would stand outside the picture; `headOnly`, his head or his plate.
    const auto probe = [&](float by, float lift, bool headOnly = false) {
        const Vector3 beside = target + across * by;
        const Vector3 over = beside + Vector3{0, lift, 0};
        if (walled(target, beside + across * (by > 0 ? kWallMargin : -kWallMargin)) ||
            walled(beside, over + Vector3{0, kWallMargin, 0}))
            return 0.0f;
        const Vector3 at = ProbeLine(over, Place(over, rotation, tempScale), rotation).final;
        if (walled(target, at)) return 0.0f;
        const Vector3 looked = mRole->LookAtPoint->Position();
        for (const Vector3 point : {looked + Vector3{0, kPlateAbove, 0}, looked, looked - Vector3{0, kWaistBelow, 0},
                                    looked + across * kBodyHalfWidth, looked - across * kBodyHalfWidth}) {
            if (headOnly && point.y < looked.y) break;
            if (!InPicture(at, rotation, point, lens.fieldOfView, lens.Aspect(), kShoulderShownWithin)) return 0.0f;
        }
        return Vector3::Distance(target, at);
    };
    const float wanted = std::min(kSwingFarEnough, tempScale * std::abs(mCameraOffset.z));
    // Level with him first, then lifted a step at a time: where the wall behind it leaves the lens nearer than his
    // height fills the picture, level it cut off his plate, as on the elder's row a little north of where it stood
    // clear. Lifted, it frames his head and his plate as near, and still looks ahead the way it was turned.
    // The move that still stands clear is kept, so that it stays where it is as he stands.
    if (mShoulderGoal != 0) {
        for (float lift = 0; lift <= kShoulderLiftMost + kPullTolerance; lift += kShoulderStep) {
            const float off = probe(mShoulderGoal, lift);
            if (off >= wanted - kPullTolerance) return {mShoulderGoal, off, lift};
        }
    }
    SwingSought best{0, 0};
    const float first = mShoulderGoal < 0 ? -1.0f : 1.0f;
    for (float lift = 0; lift <= kShoulderLiftMost + kPullTolerance; lift += kShoulderStep) {
        for (float by = kShoulderStep; by <= kShoulderWidest + kPullTolerance; by += kShoulderStep) {
            for (const float side : {first, -first}) {
                const float off = probe(side * by, lift);
                if (off <= best.off + kPullTolerance) continue;
                best = {side * by, off, lift};
                if (off >= wanted - kPullTolerance) return best;
            }
        }
    }
    if (best.swing != 0) return best;
    // Where no place shows him so, the least move that stands it a metre clear of him with his head and his plate in
    // the picture, taken only where the place behind him stands in him: dragged to look along the
    // shrine's steps or the store's wall with his back to them, no place showed all of him, and the lens stood 0.4 to
    // 0.7 m off him, in his dithered body, for as long as he stood.
    for (float lift = 0; lift <= kShoulderLiftMost + kPullTolerance; lift += kShoulderStep) {
        for (float by = kShoulderStep; by <= kShoulderWidest + kPullTolerance; by += kShoulderStep) {
            for (const float side : {first, -first}) {
                const float off = probe(side * by, lift, true);
                if (off >= kFollowedNearest - kPullTolerance) return {side * by, off, lift, true};
            }
        }
    }
    return best;
}

void CameraManager::OverShoulder(Vector3 target, Vector3& ideal, Vector3& final, SwingSought sought) {
    mShoulderGoal = sought.swing;
    mShoulderLiftGoal = sought.swing != 0 ? sought.lift : 0;
    mRisePitch = 0;
    const float delta = Time::Delta();
    mShoulder = Math::SmoothDamp(mShoulder, mShoulderGoal, mShoulderSpeed, kSwingEaseSeconds, delta);
    mShoulderLift = Math::SmoothDamp(mShoulderLift, mShoulderLiftGoal, mShoulderLiftSpeed, kSwingEaseSeconds, delta);
    const auto arrive = [](float& now, float goal, float& speed) {
        if (std::abs(now - goal) >= kShoulderArrived) return;
        now = goal;
        speed = 0;
    };
    arrive(mShoulder, mShoulderGoal, mShoulderSpeed);
    arrive(mShoulderLift, mShoulderLiftGoal, mShoulderLiftSpeed);
    // Eased past a wall's corner or into an eave, or the wall moved as he was carried elsewhere: it stands at its
    // goal at once.
    RayHit hit;
    if (MeetsWall(target, ShoulderPoint(target), hit)) {
        mShoulder = mShoulderGoal;
        mShoulderLift = mShoulderLiftGoal;
        mShoulderSpeed = mShoulderLiftSpeed = 0;
    }
    const Vector3 beside = ShoulderPoint(target);
    const Quaternion rotation = Risen(0);
    ideal = Place(beside, rotation, tempScale);
    final = ProbeLine(beside, ideal, rotation).final;
}

void CameraManager::RiseOver(Vector3 target, Vector3& ideal, Vector3& final) {
    // Over his shoulder, it stays there while the place behind him stands too near him, seeking the least move again
    // each frame, and comes back behind him once that place stands far enough off him, or the turn is no longer his.
    if (Shouldered()) {
        const float wanted = std::min(kSwingFarEnough, tempScale * std::abs(mCameraOffset.z));
        const Vector3 behind = Place(target, Risen(0), tempScale);
        const float unshifted =
            Vector3::Distance(target, ProbeLine(target, RisenReach(target, behind), Risen(0)).final);
        const bool clear = !mTurnedByHand || unshifted >= wanted - kPullTolerance;
        SwingSought beside = clear ? SwingSought{0, 0} : SeekShoulder(target);
        // A place that shows only his head and his plate stands only while the place behind him stands in him.
        if (beside.headOnly && !LevelInHim(target, unshifted)) beside = {0, 0};
        if (mTurnedByHand || unshifted >= wanted - kPullTolerance) {
            mClearOfHimHeld = beside.headOnly;
            OverShoulder(target, ideal, final, beside);
            if (Shouldered()) return;
        } else {
            // A walk that ends his turn where the place behind him stands too near him brings it back behind him at
            // once, to rise or swing from there: eased back, it came along the wall into his head, a hand off him,
            // as he walked by keys along the shrine's steps, and neither rose nor swung until it got there.
            mShoulder = mShoulderGoal = mShoulderLift = mShoulderLiftGoal = 0;
            mShoulderSpeed = mShoulderLiftSpeed = 0;
            ideal = behind;
            final = ProbeLine(target, behind, Risen(0)).final;
        }
    }
    // Swung, it seeks the least swing again each frame, none first, and rises again only once it stands unswung.
    if (Swung()) {
        mRisePitch = 0;
        SwingAside(target, ideal, final, SeekSwing(target).swing);
        if (Swung()) return;
    }
    const float wanted = std::min(kRiseWithin, Vector3::Distance(target, ideal));
    // Level, the probe reaches as far as the follow's own does, past what the risen reach leaves out: down again at
    // the last step, it would otherwise count a wall beyond 2.5 m as out of the way, come down, and rise again.
    const auto probe = [&](float rise, Vector3& risenIdeal) {
        const Quaternion rotation = Risen(rise);
        risenIdeal = Place(target, rotation, tempScale);
        return ProbeLine(target, rise > 0 ? RisenReach(target, risenIdeal) : risenIdeal, rotation).final;
    };
    float pitch = mCameraQuaternion.EulerAngles().x;
    if (pitch > 180) pitch -= 360;
    const float most = std::max(kRiseSteepest - pitch, 0.0f);
    // A drag that pitched it down while it stood risen would take it past the steepest; a climb up the wall stands
    // past it only while the turn is his.
    if (const float limit = mTurnedByHand ? std::max(kClimbSteepest - pitch, most) : most; mRisePitch > limit) {
        mRisePitch = limit;
        final = probe(mRisePitch, ideal);
    } else if (mRisePitch > most) {
        final = probe(mRisePitch, ideal);
    }
    const bool held = mRisePitch > 0;
    const bool tooNear = Vector3::Distance(target, final) < wanted - kPullTolerance;
    if (tooNear) {
        // Up the arc over the player, to the lowest place that stands off what the lens would meet by the wanted
        // distance; where none does, to the one that stands farthest off.
        float best = Vector3::Distance(target, final);
        for (float rise = std::min(mRisePitch + kRiseStep, most); rise > mRisePitch;
             rise = std::min(rise + kRiseStep, most)) {
            Vector3 risenIdeal;
            const Vector3 risen = probe(rise, risenIdeal);
            const float off = Vector3::Distance(target, risen);
            if (off > best) {
                best = off;
                mRisePitch = rise;
                ideal = risenIdeal;
                final = risen;
                if (off >= wanted - kPullTolerance) return;
            }
            if (rise >= most) break;
        }
        // Where no rise stands far enough off him, the camera swings round him, level, along the wall at his back:
        // from over his head it would look straight down on him and on nothing about him, and from a step behind
        // him it showed neither his body nor his plate. So it does where the rise that is left stands short of the
        // distance at which his whole body shows, and a swing stands farther off: east of the store, 1.7 m off its
        // wall, the rise stood a metre and a half over his back and his faded body filled the picture.
        const float risen = Vector3::Distance(target, final);
        if (risen < std::min(kSwingFarEnough, wanted) - kPullTolerance) {
            const SwingSought sought = SeekSwing(target);
            if (mTurnedByHand) {
                // Where the level place stands in him, with no room behind the lens to stand it a metre off him, a
                // place over his shoulder a metre clear of him counts, rather than the lens in his body. A rise that
                // near looked down into his head from a metre over it, 45 degrees, before the tea house.
                const float clear = kFollowedNearest - kPullTolerance;
                const bool inHim = LevelInHim(target, sought.off);
                const SwingSought beside = SeekShoulder(target);
                if (beside.swing != 0 && !beside.headOnly &&
                    (beside.off >= std::min(kSwingFarEnough, wanted) - kPullTolerance ||
                     beside.off > risen + kShoulderGain)) {
                    OverShoulder(target, ideal, final, beside);
                    return;
                }
                if (ClimbOver(target, ideal, final, pitch, risen)) return;
                if (inHim && beside.swing != 0 && beside.off >= clear) {
                    mClearOfHimHeld = true;
                    OverShoulder(target, ideal, final, beside);
                    return;
                }
            }
            // A rise that it stands at already is kept until the swing stands clearly farther off.
            const float gain = held ? kChoiceMargin : kPullTolerance;
            if (risen < std::min(kRiseFarEnough, wanted) - kPullTolerance ||
                (sought.swing != 0 && sought.off > risen + gain)) {
                mRisePitch = 0;
                SwingAside(target, ideal, final, sought.swing);
                return;
            }
        }
    }
    if (mRisePitch <= 0) return;
    // Down again as the room lets it, where it stands as far off him. Short of that distance wherever it rose, only
    // where it stands farther off.
    const float now = Vector3::Distance(target, final);
    const float lower = std::max(mRisePitch - kRiseEaseDegrees * Time::Delta(), 0.0f);
    Vector3 lowerIdeal;
    const Vector3 lowered = probe(lower, lowerIdeal);
    const float off = Vector3::Distance(target, lowered);
    if (tooNear ? off <= now + kPullTolerance : off < wanted - kRiseSlack) return;
    mRisePitch = lower;
    ideal = lowerIdeal;
    final = lowered;
}

bool CameraManager::ClimbOver(Vector3 target, Vector3& ideal, Vector3& final, float pitch, float off) {
    const float most = std::max(kRiseSteepest - pitch, 0.0f);
    const float steepest = std::max(kClimbSteepest - pitch, most);
    const float wanted = std::min(kSwingFarEnough, tempScale * std::abs(mCameraOffset.z));
    const Camera& lens = *mCurrentCamera;
    const Vector3 looked = mRole->LookAtPoint->Position();
    const Vector3 shown[] = {looked + Vector3{0, kPlateAbove, 0}, looked, mRole->Transform()->Position()};
    float best = 0, bestOff = std::max(off, kRiseFarEnough - kPullTolerance);
    Vector3 bestIdeal, bestFinal;
    for (float rise = most + kClimbStep; rise <= steepest + kPullTolerance; rise += kClimbStep) {
        const Quaternion rotation = Risen(rise);
        const Vector3 climbedIdeal = Place(target, rotation, tempScale);
        const Vector3 climbed = ProbeLine(target, RisenReach(target, climbedIdeal), rotation).final;
        const float at = Vector3::Distance(target, climbed);
        if (at <= bestOff + kPullTolerance) continue;
        const Quaternion looking = Quaternion::LookRotation(target - climbed);
        const auto inPicture = [&](Vector3 point) {
            return InPicture(climbed, looking, point, lens.fieldOfView, lens.Aspect(), kClimbShownWithin);
        };
        if (!std::ranges::all_of(shown, inPicture)) continue;
        best = rise;
        bestOff = at;
        bestIdeal = climbedIdeal;
        bestFinal = climbed;
        if (at >= wanted - kPullTolerance) break;
    }
    if (best == 0) return false;
    mRisePitch = best;
    ideal = bestIdeal;
    final = bestFinal;
    return true;
}

Vector3 CameraManager::StandOffSides(Vector3 target, Vector3 final, Quaternion rotation) const {
    const auto meets = [&](Vector3 from, Vector3 to, RayHit& hit) { return MeetsWall(from, to, hit); };
    RayHit hit;
    // A lens that stands in a wall, where there was no room on his side, is left there: its faces turn away from it.
    if (meets(target, final, hit)) return final;
    // Across the view only, which never brings the lens nearer him nor steeper over him.
    const Vector3 right = rotation * Vector3::Right();
    const float reach = 2 * kSideClearance;
    const float toRight = meets(final, final + right * reach, hit) ? hit.distance : reach;
    const float toLeft = meets(final, final - right * reach, hit) ? hit.distance : reach;
    const float shift = SideShift(toRight, toLeft, kSideClearance);
    if (shift == 0) return final;
    // It looks the way it looked, past him as far to the side: a move that takes his head, his plate or his feet out
    // of the picture is not made, and a shorter one is tried. Within a metre of him, where his plate and his feet
    // already stand outside a level picture, a move of half a metre took his head and his body out of it too, and
    // the picture held the way ahead with nobody in it until he walked or tapped reset. A lens that stands in him,
    // with his back a hair off the wall behind it, moves off him whatever it shows.
    const Camera& lens = *mCurrentCamera;
    const Quaternion looking = Quaternion::LookRotation(target - final);
    const Vector3 looked = mRole->LookAtPoint->Position();
    const Vector3 shown[] = {looked, looked + Vector3{0, kPlateAbove, 0}, mRole->Transform()->Position()};
    const bool inHim = Vector3::Distance(looked, final) < kBodyHalfWidth;
    const auto keepsHim = [&](Vector3 moved) {
        if (inHim) return true;
        for (const Vector3 point : shown) {
            if (InPicture(final, looking, point, lens.fieldOfView, lens.Aspect(), kShownWithin) &&
                !InPicture(moved, looking, point, lens.fieldOfView, lens.Aspect(), kShownWithin))
                return false;
        }
        return true;
    };
    for (int share = kSideShiftShares; share > 0; --share) {
        const Vector3 moved = final + right * (shift * share / kSideShiftShares);
        if (meets(final, moved, hit) || meets(target, moved, hit)) return final;
        if (keepsHim(moved)) return moved;
    }
    return final;
}

bool CameraManager::EdgesClear(Vector3 at, Quaternion rotation, float reach) const {
    const Camera& lens = *mCurrentCamera;
    for (const Vector3 ray : PictureEdgeRays(rotation, lens.fieldOfView, lens.Aspect())) {
        RayHit hit;
        if (MeetsWall(at + ray * lens.nearClipPlane, at + ray * reach, hit)) return false;
    }
    return true;
}

bool CameraManager::ClearEdges(Vector3 target, Vector3& final, Quaternion rotation) const {
    const auto clear = [&](Vector3 at) { return EdgesClear(at, rotation, kEdgeReach); };
    if (clear(final)) return false;
    const float from = Vector3::Distance(target, final);
    if (from <= 0) return false;
    const Vector3 away = (final - target) / from;
    for (float at = from - kEdgeStep; at >= from * kEdgeNearest; at -= kEdgeStep) {
        if (!clear(target + away * at)) continue;
        final = target + away * at;
        return true;
    }
    return false;
}

bool CameraManager::FollowZoom(Vector3 target, Vector3& final, bool pulled, bool jumped) {
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    const float delta = Time::Delta();
    if (pulled) {
        mIsInCollision = true;
        tween = false;
        if (jumped) {
            mDesertRotate = mCameraQuaternion;
            tempScale = mLengthcoefficient;
        }
        tempCollisionScale = GetCurrentScale(final);
        return true;
    }
    if (mIsInCollision) {
        mTempVelocity = Vector3::Zero();
        mIsInCollision = false;
        mIsSwitchCameraMode = false;
    }
    mCurrentMoveSpeed = Math::Lerp(mCurrentMoveSpeed, mManuRotateSpeed, delta);
    if (mIsSwitchCameraMode) {
        camera->SetPosition(Vector3::SmoothDamp(camera->Position(), final, mTempVelocity,
                                                mCurrentMoveSpeed * kTunedFrameSeconds, delta));
        if (Vector3::Distance(camera->Position(), final) < kGlideArrivedDistance) mIsSwitchCameraMode = false;
        return false;
    }
    if (jumped) {
        mDesertRotate = mCameraQuaternion;
        tempScale = mLengthcoefficient;
        return true;
    }
    const Vector3 looked = mRole->LookAtPoint->Position();
    if (Vector3::Distance(camera->Position(), looked) > Vector3::Distance(final, looked) + kZoomOutSlack) {
        tempScale = GetCurrentScale(final);
    } else if (tempCollisionScale > 0) {
        tempCollisionScale = 0;
        tempScale = 0;
        if (!tween) {
            tween = true;
            // From where the camera stands, but no nearer him than what it met let it come: beside the shrine's
            // steps, with the swing's line clear as he walked a step at the lens, the ease out began 0.9 m off him,
            // where the step had left the lens, inside the metre kept from him.
            const float unit = std::abs(mCameraOffset.z);
            const float clear = std::min(kFollowedNearest, Vector3::Distance(target, final));
            tempScale = std::max(GetCurrentScale(camera->Position()), unit > 0 ? clear / unit : 0);
            final = Place(target, Risen(mRiseShown), tempScale);
        }
    }
    tempScale = Math::Lerp(tempScale, mLengthcoefficient, mCameraZoomSpeed * delta);
    return true;
}

void CameraManager::FollowMove(Vector3 final) {
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    const float apart = Vector3::Distance(camera->Position(), final);
    if (apart < kArrivedDistance) {
        mLinerToTarget = false;
        mbLookAtTarget = true;
        if (mLockRotation) {
            mLockRotation = false;
            mDesertRotate = mCameraQuaternion;
            if (mUseHang) {
                ResetCamera();
                mUseHang = false;
            }
        }
        FormCameraToFollowAction(final);
        return;
    }
    if (mCameraAction != CameraAction_Fashion) mbLookAtTarget = false;
    if (mRole->mMoveType == MoveType::FLY && mRole->FlyComponent && mRole->FlyComponent->IsJumpUp) {
        mbLookAtTarget = true;
        camera->SetPosition(StepTowards(camera->Position(), final));
        return;
    }
    const float fromLooked = Vector3::Distance(camera->Position(), mRole->LookAtPoint->Position());
    const Vector2 band = QMDistance();
    const bool catchingUp = Quaternion::Angle(mCameraQuaternion, mDesertRotate) < kCatchUpAlignedDegrees &&
                            mLinerToTarget && fromLooked > band.x && fromLooked < band.y;
    if (mRole->CaptainID() == 0 && (mLockRotation || catchingUp)) {
        camera->SetPosition(StepTowards(camera->Position(), final));
        return;
    }
    mbLookAtTarget = true;
    FormCameraToFollowAction(final);
}

float CameraManager::GetCurrentScale(Vector3 newPos) const {
    // A row without a camera distance would put every scale at infinity.
    const float unit = std::abs(mCameraOffset.z);
    if (unit == 0 || !mRole || !mRole->LookAtPoint) return 0;
    return Vector3::Distance(newPos, ShoulderPoint(mRole->LookAtPoint->Position())) / unit;
}

void CameraManager::FormCameraToFollowAction(Vector3 newVec) {
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    if (!mTurnToFollow) {
        camera->SetPosition(newVec);
        return;
    }
    mlerpValue += kTurnToFollowRate * Time::Delta();
    camera->SetPosition(Vector3::Lerp(camera->Position(), newVec, ShareIn(mlerpValue, Time::Delta())));
    if (mlerpValue < 1) return;
    mlerpValue = 0;
    mTurnToFollow = false;
}

void CameraManager::ReflectDirect() {
    switch (mLookSide) {
        case LookAtAuto: {
            if (!mRole || !mRole->Transform() || !mCurrentCamera) break;
            // Read back from a quaternion, 20 degrees can come out a hair below; the margin keeps it 20.
            const int yaw = static_cast<int>(mFollowAngleOffset.EulerAngles().y + 1e-3f);
            const float side = mRole->Transform()->InverseTransformPoint(mCurrentCamera->Transform()->Position()).x;
            if ((yaw != 20 && yaw != 340) || side == 0) break;
            mFollowAngleOffset = Quaternion::Euler(0, side < 0 ? -kSideYaw : kSideYaw, 0);
            SetLengthcoefficient();
            break;
        }
        case LookAtFromBack:
            mFollowAngleOffset = Quaternion::Identity();
            break;
        case LookAtFromLeft:
            mFollowAngleOffset = Quaternion::Euler(0, kLeftSideYaw, 0);
            mPreAutoRotateSpeed = mAutoRotateSpeed;
            mAutoRotateSpeed = kLeftSideAutoRotateSpeed;
            break;
        case LookAtFromRight:
            mFollowAngleOffset = Quaternion::Euler(0, -kSideYaw, 0);
            break;
    }
    mIsAutoRotate = true;
}

void CameraManager::SetLengthcoefficient() {
    if (mCameraAction == CameraAction_Attack || mCameraAction == CameraAction_Boss) return;
    if (currIndex >= static_cast<int>(zoom.size())) currIndex = 0;
    const float follow = mUseParam ? mUseParam->FollowDistance : mLengthcoefficient;
    mLengthcoefficient = tempScale = mDesertZoom = Math::Lerp(mLengthcoefficient, follow, zoom[currIndex]);
    tempCollisionScale = 0;
    ++currIndex;
}

void CameraManager::SmartRotateDirection() {
    if (mBoss) return;
    const Vector3 euler = mCameraQuaternion.EulerAngles();
    const float turn = mSmartRotateSpeed * Time::Delta();
    mDesertRotate = Quaternion::Euler(euler.x, euler.y + (mSmartRotateLeft ? -turn : turn), 0);
}

void CameraManager::ResetCamera() {
    // Risen over him or swung aside by a wall at his back, behind him is where the wall keeps it: the reset turns it
    // to the nearest heading from which it stands clear of him, with no side turn (SetCameraAct).
    const std::optional<float> offWall = ResetOffWall();
    mResetTurnsOffWall = offWall.has_value();
    if (!offWall) mSideTakenStanding = false;
    const float turn = offWall.value_or(0);
    mInRestCamera = true;
    mTurnedByHand = false;
    SetCameraAct(CameraAction_None);
    SetmSmooth(true);
    mIsAutoRotate = true;
    mRotateMode = CameraRotateMode_Reset;
    mFollowAngleOffset = Quaternion::Euler(0, turn, 0);
}

void CameraManager::ResetCameraDir() {
    if (!mRole || !mRole->Transform()) return;
    mCameraQuaternion = Quaternion::Euler(mCameraAngle, mRole->Transform()->EulerAngles().y, 0);
}

void CameraManager::CancelRotate() {
    mDesertRotate = mCameraQuaternion;
    mIsSwitchCameraMode = false;
    mCurrentMoveSpeed = mManuRotateSpeed;
    bmooth = false;
}

void CameraManager::SetCameraHeadTop() {
    constexpr float kHeadTopPitch = 50;
    const Vector3 euler = mDesertRotate.EulerAngles();
    mDesertRotate = Quaternion::Euler(kHeadTopPitch, euler.y, euler.z);
}

void CameraManager::FightEndBegin() {
    InActAnimation = false;
    FightOver = true;
    mRole = nullptr;
    const Ref<RoleObject> role = FindRole();
    if (!role || !role->LookAtPoint || !role->Transform() || !mCurrentCamera) return;
    const Ref<SceneTransform> looked = role->LookAtPoint;
    // The shot frames the player from the front, a little to the side and below the look-at point.
    const Vector3 shift{-1, -2, 0};
    const Vector3 aim = looked->TransformPoint(looked->LocalPosition() + shift);
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    camera->SetPosition(aim + looked->Forward() * mDistance);
    camera->LookAt(aim);
    const Ref<SceneTransform> body = role->Transform();
    body->LookAt(camera->Position());
    const Vector3 euler = body->EulerAngles();
    body->SetEulerAngles({0, euler.y, euler.z});
}

void CameraManager::FightEndFinish() {
    mRotSpeed = 5;
    InActAnimation = false;
    FightOver = false;
}

void CameraManager::OnFightOverRolePos() {
    if (mRotAngle <= 0 || !mCurrentCamera) return;
    const float step = std::min(mRotSpeed, mRotAngle);
    mCurrentCamera->Transform()->RotateAround(mRotTargetPos, mAxis, step);
    mRotAngle -= step;
}

}  // namespace kage
