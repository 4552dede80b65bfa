/*
 * Subscribes to the touch pad on the same object and turns its drags into camera rotation. A touch
 * start arms mPadMove, moves act only while it is set, and the touch end clears it.
 */
#include "camera/pad_move_controller.h"

#include "camera/camera_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/input.h"
#include "ui/widgets/touch_pad.h"

namespace kage {

void PadMoveController::OnCreated() {
    mPad = GetComponent<TouchPad>();
    if (!mPad) return;
    mPad->onTouchStart.Add({this, &PadMoveController::OnPadMoveStart});
    mPad->onMove.Add({this, &PadMoveController::OnMove});
    mPad->onTouchUp.Add({this, &PadMoveController::OnPadMoveEnd});
}

void PadMoveController::OnDestroyed() {
    // Mirrors OnCreated, so the pad keeps no callback into a destroyed controller.
    if (!mPad) return;
    mPad->onTouchStart.Remove({this, &PadMoveController::OnPadMoveStart});
    mPad->onMove.Remove({this, &PadMoveController::OnMove});
    mPad->onTouchUp.Remove({this, &PadMoveController::OnPadMoveEnd});
}

void PadMoveController::OnPadMoveStart() {
    // Wiping the rain off the lens takes the drag instead.
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    // With no preferences manager the drag counts as an ordinary one.
    if (!prefs || !prefs->IsGoBlowRainState) mPadMove = true;
}

void PadMoveController::OnPadMoveEnd() { mPadMove = false; }

void PadMoveController::OnMove(Vector2) {
    // A second finger only pauses the rotation: mPadMove stays set, so the drag resumes once one
    // touch is left.
    if (!mPadMove || Input::TouchCount() != 1) return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->CameraRotation();
}

}  // namespace kage
