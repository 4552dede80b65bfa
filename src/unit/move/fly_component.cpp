/*
 * Moves the unit with two chained tweens and keeps its animation, effect and collision in step
 * with them. StartFly fixes the three points and the duration that the tweens read, so it has to
 * come before FlyUp. The completion of the rise calls FlyDown, and that of the fall calls StopFly.
 * UpdateFly does not move the unit; it watches the height to time the descent action. StopFly and
 * Clear both release what the leap holds through EndFlight.
 */
#include "unit/move/fly_component.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "fx/effect_manager.h"
#include "net/transport/game_command.h"
#include "resources/pool_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/unit_facing.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

constexpr std::string_view kLeapEffect = "Prefab/Effect/Common/E_Role_NinjaJump";
// Seconds of the leap effect, which loops until the landing gives it back.
constexpr float kLeapEffectSeconds = 3;
// Each half of the arc takes this share of the leap.
constexpr float kHalf = 0.5f;
// The apex over a clear line.
constexpr float kClearApexLift = 1;
// The flag of the stop that a landing reports.
constexpr int kLandedStop = 1;

bool LineBlocked(Vector3 from, Vector3 to) {
    RayHit hit;
    return Physics::Linecast(from, to, hit, NavMeshDataManager::GroundLayers());
}

}  // namespace

// From (0,0,0) to (10,2,0) the midpoint is (5,1,0), so a clear line gives an apex at y 2. On a
// blocked line the heights 1 to 6 are tried in turn, and the first with both halves clear is
// taken. If none is clear the apex ends at 7, a height that is used without a test.
Vector3 FlyComponent::ApexOf(Vector3 start, Vector3 end, const std::function<bool(Vector3, Vector3)>& blocked) {
    const Vector3 middle = (start + end) / 2;
    Vector3 apex = middle;
    if (!blocked(start, end)) {
        apex.y += kClearApexLift;
        return apex;
    }
    for (int raise = 0; raise < kMostApexRaises; ++raise) {
        if (!blocked(start, apex) && !blocked(end, apex)) break;
        apex.y += 1;
    }
    return apex;
}

float FlyComponent::DurationOf(float distance, float moveSpeed) {
    // 12 metres at speed 6 take 2 seconds. A zero, negative or NaN speed gives 0 here, which the
    // next line turns into 1, as it does a zero distance.
    const float seconds = moveSpeed > 0 ? distance / moveSpeed : 0;
    return std::isfinite(seconds) && seconds > 0 ? seconds : 1;
}

void FlyComponent::Initialize() {
    mMoveComponent = GetComponent<MoveComponent>();
    mAnimaComponent = Object()->GetComponentInChildren<AnimatorComponent>();
}

Ref<AnimatorComponent> FlyComponent::Driver() {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return nullptr;
    // A cached driver can still exist and serve another unit, so its owner is compared as well;
    // otherwise the leap would animate the wrong unit.
    if (!mAnimaComponent || mAnimaComponent->UnitObject != unit) mAnimaComponent = unit->AnimatorComponent;
    return mAnimaComponent;
}

void FlyComponent::StartFly(Vector3 dest, float moveSpeed) {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit || !unit->Transform()) return;
    // A new leap replaces one still under way.
    if (mTween) mTween->Kill();
    mTween = nullptr;
    mEndPostion = dest;
    // The unit counts as flying from the ready action on, but UpdateFly also waits for mStartFly,
    // which is set at take-off.
    unit->mMoveType = GameDefine::MoveType::FLY;
    mStartPosition = unit->Position();
    mMoveSpeed = moveSpeed;
    mDurtionTime = DurationOf(Vector3::Distance(mStartPosition, dest), moveSpeed);
    points = {mStartPosition, ApexOf(mStartPosition, dest, LineBlocked), dest};
    unit->RotateAroundY(UnitFacing::YawToward(mStartPosition, dest) * UnitFacing::kDegToRad, true);
    if (const Ref<AnimatorComponent> driver = Driver()) driver->FlyReady();
}

void FlyComponent::FlyUp() {
    const Ref<AnimatorComponent> driver = Driver();
    const Ref<IUnitObject> unit = UnitObject;
    if (!driver || !mMoveComponent || !Transform() || !unit || !unit->Transform()) return;
    IsJumpUp = true;
    // Read only once per leap. A second take-off before the landing would find the collision
    // already off, and the landing would then leave it off for good.
    if (!mCollisionTaken) {
        mLastCollistion = mMoveComponent->CharacterEnabled();
        mCollisionTaken = true;
    }
    mMoveComponent->SetCharacterEnabled(false);
    driver->PlayFlyUp();
    if (mTween) mTween->Kill();
    // A leap of 2 seconds rises for 1. The rise slows towards the apex and the fall gathers speed
    // from it, so the two halves join without a jerk.
    mTween = Tweens::Move(unit->Transform(), points[1], mDurtionTime * kHalf)
                 ->WithEase(Ease::OutCirc)
                 ->OnComplete({this, &FlyComponent::FlyDown});
    mOnceSetDown = false;
    // Starts far below, so that the first height measured counts as a rise and does not set off
    // the descent.
    maxHeight = kAtRest;
    mStartFly = true;
    ReturnEffect();
    // The effect may arrive late, so its callback keeps the number of the take-off that asked for
    // it.
    const int flight = ++mFlight;
    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
        effects->PlayEffect(unit, unit->Transform(), unit->Position(), true, true, std::string(kLeapEffect), true,
                            {this, [this, flight](Ref<SceneObject> effect) { OnEffectPlaced(effect, flight); }}, 0,
                            kLeapEffectSeconds, 0, false, false);
    }
}

void FlyComponent::OnEffectPlaced(Ref<SceneObject> effect, int flight) {
    if (!effect) return;
    // The effect is kept only by the leap that asked for it, while still in the air and holding no
    // other. One asked for by take-off 1 that arrives during take-off 2 goes to the pool.
    if (flight == mFlight && mStartFly && !flyEffect) {
        flyEffect = effect;
    } else if (const Ref<PoolManager> pool = PoolManager::Instance()) {
        pool->AddPool(effect, false);
    }
}

void FlyComponent::FlyDown() {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit || !unit->Transform()) return;
    IsJumpUp = false;
    // The rising tween has completed when this runs, so it is replaced without being killed.
    mTween = Tweens::Move(unit->Transform(), points[2], mDurtionTime * kHalf)
                 ->WithEase(Ease::InSine)
                 ->OnComplete({this, &FlyComponent::StopFly});
}

void FlyComponent::UpdateFly() {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit || unit->mMoveType != GameDefine::MoveType::FLY || !mStartFly) return;
    const float height = unit->Position().y;
    // An equal height counts as no rise: with heights 3, 4 and 4 the descent plays on the third
    // frame. The flag then blocks it until the next take-off.
    if (height > maxHeight) {
        maxHeight = height;
    } else if (!mOnceSetDown) {
        mOnceSetDown = true;
        if (const Ref<AnimatorComponent> driver = Driver()) driver->PlayFlyDown(false);
    }
}

// Ends what the leap holds: the tween, the effect and the collision it turned off.
void FlyComponent::EndFlight() {
    if (mTween) mTween->Kill();
    mTween = nullptr;
    IsJumpUp = false;
    mStartFly = false;
    // A leap that ends during its ready action has not touched the collision, so nothing is
    // restored.
    if (mCollisionTaken && mMoveComponent) mMoveComponent->SetCharacterEnabled(mLastCollistion);
    mCollisionTaken = false;
    ReturnEffect();
}

void FlyComponent::StopFly() {
    const Ref<IUnitObject> unit = UnitObject;
    // Runs before the unit is checked, so the tween, the effect and the collision are released
    // even when the unit is gone.
    EndFlight();
    if (!unit) return;
    unit->mMoveType = GameDefine::MoveType::NONE;
    // The unit's own position is the fallback: without a navigation manager it lands where it is.
    Vector3 landing = unit->Position();
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance()) nav->GetGroundHeight(landing, landing);
    unit->SetPosition(landing);
    if (const Ref<AnimatorComponent> driver = Driver()) driver->PlayFlyEnd();
    // Only a RoleObject reports its landing, with the yaw turned from degrees into radians: 90
    // becomes about 1.571.
    if (unit.As<RoleObject>() && unit->Transform()) {
        GameCommand::RequstRoleCustomStop(landing, unit->Transform()->EulerAngles().y * UnitFacing::kDegToRad,
                                          kLandedStop);
    }
}

void FlyComponent::ReturnEffect() {
    // The field is emptied before the pool gets the effect, so a second call cannot give it back
    // twice.
    const Ref<SceneObject> effect = std::exchange(flyEffect, nullptr);
    if (!effect) return;
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(effect, false);
}

void FlyComponent::Clear() {
    // Has to come before the references are dropped, as it needs the mover to restore the
    // collision.
    EndFlight();
    if (UnitObject) UnitObject->mMoveType = GameDefine::MoveType::NONE;
    UnitObject = nullptr;
    mMoveComponent = nullptr;
    mAnimaComponent = nullptr;
}

}  // namespace kage
