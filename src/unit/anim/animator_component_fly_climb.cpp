// The animation side of the leap and the hang: the actions that the fly and hang movers ask for, and the clip events
// that hand control back to them or finish the hanging pose. Both sequences play as social actions. Apart from the
// parameter setters and the carry events, each acts only for players, the local one and the others.
#include <string>

#include "camera/camera_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/fly_component.h"

namespace kage {
namespace {

// Social-action states of the leap.
constexpr std::string_view kFlyStart = "NinjaJumpStart";
constexpr std::string_view kFlyDown = "NinjaJumpDown";
constexpr std::string_view kFlyEnd = "NinjaJumpEnd";
// Social-action states of the hang; "Born" is the climb-down clip of the social controller.
constexpr std::string_view kClimbUp = "Quit";
constexpr std::string_view kHangIdle = "downidle";
constexpr std::string_view kClimbDown = "Born";

constexpr std::string_view kFlyUpParam = "SetFlyUp";
constexpr std::string_view kFlyDownParam = "SetFlyDown";
// "DownIdle1" to "DownIdle3", the random idles while hanging.
constexpr std::string_view kHangIdleParam = "DownIdle";
constexpr int kHangIdles = 3;

// The trail of the leap, which its landing takes away.
constexpr int64_t kFlyTrailEffect = 6559943;
// The roll of a model that hangs head down.
constexpr float kHangingRoll = 180;

}  // namespace

void AnimatorComponent::FlyReady() {
    if (!IsAnyPlayer(UnitObject)) return;
    PlaySocially(kFlyStart);
    SetFlyUpState(false);
    SetFlyDownState(false);
}

void AnimatorComponent::OnFlyReadyEnd() {
    if (!IsAnyPlayer(UnitObject) || !UnitObject->FlyComponent) return;
    UnitObject->FlyComponent->FlyUp();
}

void AnimatorComponent::PlayFlyUp() {
    if (IsAnyPlayer(UnitObject)) SetFlyUpState(true);
}

void AnimatorComponent::PlayFlyDown(bool forceDown) {
    if (!IsAnyPlayer(UnitObject)) return;
    if (forceDown) {
        PlaySocially(kFlyDown);
    } else {
        SetFlyDownState(true);
    }
}

void AnimatorComponent::PlayFlyEnd() {
    if (!IsAnyPlayer(UnitObject)) return;
    PlaySocially(kFlyEnd);
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->RemoveSpecailEffect(kFlyTrailEffect, UnitObject->Ident, UnitObject->Ident);
}

void AnimatorComponent::SetFlyUpState(bool val) { SetBool(kFlyUpParam, val); }

void AnimatorComponent::SetFlyDownState(bool val) { SetBool(kFlyDownParam, val); }

void AnimatorComponent::PlayClimbTree() {
    if (!IsAnyPlayer(UnitObject)) return;
    ResetRandomAction();
    PlaySocially(kClimbUp);
}

void AnimatorComponent::OnEndQuitAction() {
    if (!IsAnyPlayer(UnitObject)) return;
    const Ref<IUnitObject> unit = UnitObject;
    if (unit->IsClimbing()) PlaySocially(kHangIdle);
    unit->OnLocation(unit->mClimbingPos, unit->mClimbingAngle);
    if (!UnitObject) return;
    unit->PlayFeetEffect();
    if (IsLocalPlayer(unit)) {
        if (const Ref<CameraManager> camera = CameraManager::Instance()) {
            camera->SetHang(true);
            camera->mLockRotation = true;
        }
    }
    SetHangingRoll(true);
    unit->ShowRandomClimbTalk();
}

void AnimatorComponent::RandomClimbAction(int idx) {
    if (mAnimator) SetBool(std::string(kHangIdleParam) + std::to_string(idx), true);
}

void AnimatorComponent::OnClimbRandomActionEnd() { ResetRandomAction(); }

void AnimatorComponent::ResetRandomAction() {
    if (!mAnimator) return;
    for (int idle = 1; idle <= kHangIdles; ++idle) SetBool(std::string(kHangIdleParam) + std::to_string(idle), false);
}

// The hanger calls this right after it has put the unit on the ground. The model is righted here rather than by the
// clip's end: until then a model still turned head down would stand on its head in the ground, and a walk or any other
// action that cuts the clip short would leave it so.
void AnimatorComponent::PlayClimbOffTree() {
    if (!IsAnyPlayer(UnitObject)) return;
    SetHangingRoll(false);
    PlaySocially(kClimbDown);
}

void AnimatorComponent::OnEndBornAction() {
    if (IsAnyPlayer(UnitObject)) SetHangingRoll(false);
}

void AnimatorComponent::CarryStartCallback() {
    if (UnitObject) UnitObject->SetPickUpObj();
}

void AnimatorComponent::PutDownObjCallback() {
    if (UnitObject) UnitObject->SetPubDown();
}

// The roll is set, not added: a hang started twice, one whose climb-up clip was cut short before its event, or a
// relocation in between, can then never leave the unit upside down. It turns the model, not the holder, since each
// location resets the holder to a bare heading. The head point turns with the model, so the unit mirrors it for as
// long as the model hangs: the plate then stands over the feet at the branch rather than under the hanging head.
void AnimatorComponent::SetHangingRoll(bool hanging) {
    if (!UnitObject || !UnitObject->ModelObject) return;
    const Ref<SceneTransform> model = UnitObject->ModelObject->Transform();
    if (!model || model == UnitObject->Transform()) return;
    model->SetLocalRotation(Quaternion::Euler(0, 0, hanging ? kHangingRoll : 0));
    UnitObject->SetHangStatus(hanging);
}

}  // namespace kage
