/*
 * Switches a unit into and out of the hanging state: move type, character collision, animation,
 * idle timer and HUD. StartHang sets these and StopHang undoes them, then places the unit on the
 * ground. The timer calls PlayRandomIdle, which asks Driver for the current animator each time, so
 * a changed model keeps getting idles. Clear only resets the move type and drops the references,
 * and leaves the timer to end itself.
 */
#include "unit/move/hang_component.h"

#include <random>
#include <string>

#include "camera/camera_manager.h"
#include "common/timer_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "ui/hud/hud.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// What the speech bubble shows when it is hidden.
constexpr float kHiddenBubbleSeconds = -1;

}  // namespace

// Seeded as the game's generator would be, so that a frame chooses the same idle, without making the other users of
// that generator repeat themselves every five seconds.
int HangComponent::IdleOfFrame(uint32_t frame) {
    std::mt19937 generator(frame);
    // Both bounds are included, so the result is 1, 2 or 3.
    return std::uniform_int_distribution(1, kIdles)(generator);
}

void HangComponent::Initialize() {
    mMoveComponent = GetComponent<MoveComponent>();
    mAnimaComponent = Object()->GetComponentInChildren<AnimatorComponent>();
}

Ref<AnimatorComponent> HangComponent::Driver() {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return nullptr;
    // A driver that now serves another unit is looked up anew, so that its new unit does not get
    // this one's actions.
    if (!mAnimaComponent || mAnimaComponent->UnitObject != unit) mAnimaComponent = unit->AnimatorComponent;
    return mAnimaComponent;
}

void HangComponent::StartHang() {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return;
    unit->mMoveType = GameDefine::MoveType::HANG;
    if (mMoveComponent) mMoveComponent->SetCharacterEnabled(false);
    if (const Ref<AnimatorComponent> driver = Driver()) driver->PlayClimbTree();
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        // The callback tests this reference on each tick, as the timer can outlast the component;
        // it then removes itself.
        const Ref<HangComponent> self = this;
        timers->AddRepeatTimer(HangRandomTimeID, kIdleInterval, TimerManager::kForever, [self] {
            if (self) {
                self->PlayRandomIdle();
            } else if (const Ref<TimerManager> running = TimerManager::Instance()) {
                running->RemoveTimer(HangRandomTimeID, true);
            }
        });
    }
    if (unit->HudComponent) unit->HudComponent->SetHangState(true);
}

void HangComponent::PlayRandomIdle() {
    const Ref<AnimatorComponent> driver = Driver();
    // After Clear there is no unit and so no driver, and the next tick ends the timer here.
    if (!driver) {
        if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(HangRandomTimeID, true);
        return;
    }
    driver->RandomClimbAction(IdleOfFrame(static_cast<uint32_t>(Time::FrameCount())));
}

void HangComponent::StopHang() {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return;
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(HangRandomTimeID, true);
    unit->mMoveType = GameDefine::MoveType::NONE;
    // The camera's hang view is left only for a RoleObject, so other units do not disturb it.
    if (unit.As<RoleObject>()) {
        if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->SetHang(false);
    }
    unit->StopFeetEffect();
    unit->ShowSpeakUI(false, "", kHiddenBubbleSeconds);
    // If Clear has run during the calls above, the unit has been let go and must not be moved or
    // animated any more.
    if (!UnitObject) return;
    if (mMoveComponent) mMoveComponent->SetCharacterEnabled(true);
    // The climbing point is the fallback: without a navigation manager the unit is put there, not
    // on the ground below it.
    Vector3 ground = unit->mClimbingPos;
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance()) nav->GetGroundHeight(ground, ground);
    unit->OnLocation(ground, unit->mClimbingAngle);
    if (const Ref<AnimatorComponent> driver = Driver()) driver->PlayClimbOffTree();
    if (unit->HudComponent) unit->HudComponent->SetHangState(false);
}

void HangComponent::Clear() {
    if (UnitObject) UnitObject->mMoveType = GameDefine::MoveType::NONE;
    UnitObject = nullptr;
    mMoveComponent = nullptr;
    mAnimaComponent = nullptr;
}

}  // namespace kage
