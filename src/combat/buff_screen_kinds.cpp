/*
 * Drives the camera manager's black mask and grey screen from the local player's buffs; buffs on
 * other units run just the base steps. The mask starts in OnInit from the row's text, whereas the
 * grey waits for SetBuffEffect because its length comes from the remaining time.
 */
#include "combat/buff_screen_kinds.h"

#include <cmath>

#include "camera/camera_manager.h"
#include "combat/buff_component.h"
#include "combat/buff_text.h"
#include "engine/core/engine.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

void BuffBlackCamera::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    IBuff::OnInit(unitId, buffId, owner);
    if (!OwnerIsLocal() || !mBuffInfo || mBuffInfo->mBlackCamera.empty()) return;
    // A column of "10,20,30,200" fades in over 10 frames, out over 20, stays 30 and ends at
    // opacity 200.
    const BlackCameraFade fade = ParseBlackCamera(mBuffInfo->mBlackCamera);
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->ShowPreview(fade.fadeIn, fade.fadeOut, fade.stay, fade.endValue);
}

void BuffBlackCamera::OnDestroy() {
    if (OwnerIsLocal()) {
        if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->EndPreview();
    }
    IBuff::OnDestroy();
}

int BuffColorGray::GrayFrames(float seconds) {
    // Rounds down: 2.5 seconds at 30 frames per second give 75, and 0.99 seconds give 29.
    const double frames = std::floor(double(seconds) * Engine::TargetFrameRate());
    // Negative and NaN lengths become 0, and the cap keeps the cast within int.
    return frames > 0 ? static_cast<int>(std::min(frames, 2147483647.0)) : 0;
}

void BuffColorGray::SetBuffEffect() {
    if (!OwnerIsLocal()) return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->StartColorGray(GrayFrames(ExcuteTime));
}

void BuffColorGray::UpdateState() {
    IBuff::UpdateState();
    if (!OwnerIsLocal()) return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->ResetColorGrayIndex(GrayFrames(ExcuteTime));
}

void BuffColorGray::OnDestroy() {
    // Read before the base's end, as the test is needed after it.
    const bool local = OwnerIsLocal();
    IBuff::OnDestroy();
    if (!local) return;
    // The ending buff has left the list already; another grey buff of the player keeps the screen grey.
    const Ref<RoleObject> role = LocalPlayer();
    if (role && role->BuffComponent && role->BuffComponent->HasBuff(BuffType_4) != -1) return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->CloseColorGray();
}

}  // namespace kage
