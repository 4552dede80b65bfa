/*
 * Play only raises bPlay; OnFrame then adds to alpha and offset until the rise is as long as
 * moveSpeed, snaps to the end place, and holds, resets or stays. ResetPanel clears the travelled
 * offset and the hold time, which the next full rise needs at zero.
 */
#include "fx/panel_show_tween.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace kage {

void PanelShowTween::OnCreated() {
    mGroup = Object()->GetOrAddComponent<CanvasGroup>();
    mRect = RectTransform::Of(Transform());
    if (mRect) mPos = mRect->AnchoredPosition();
}

void PanelShowTween::Play() { bPlay = true; }

void PanelShowTween::OnFrame() {
    if (!bPlay) return;
    const float unscaled = Time::UnscaledDelta();
    if (mGroup) mGroup->SetAlpha(mGroup->Alpha() + fadeSpeed * unscaled);
    tempMove = tempMove + normal * unscaled;
    // Lengths are compared, not directions. With the defaults the 61 units take one second, while
    // the alpha has gained 1 after half a second.
    if (tempMove.Magnitude() < moveSpeed.Magnitude()) {
        if (mRect) mRect->SetAnchoredPosition(mPos + tempMove);
        return;
    }
    if (mRect) mRect->SetAnchoredPosition(mPos + moveSpeed);
    if (mGroup) {
        mGroup->SetAlpha(1);
        mGroup->interactable = true;
        mGroup->blocksHits = true;
    }
    // During the hold bPlay stays true, so each frame passes through the arrival above again and
    // adds to delayTime.
    if (bDelay) {
        delayTime += Time::Delta();
        if (delayTime > hideDelay) {
            bPlay = false;
            ResetPanel();
        }
        return;
    }
    bPlay = false;
    if (bReset) ResetPanel();
}

void PanelShowTween::ResetPanel() {
    if (mGroup) {
        mGroup->SetAlpha(0);
        mGroup->interactable = false;
        mGroup->blocksHits = false;
    }
    bPlay = false;
    if (mRect) mRect->SetAnchoredPosition(mPos);
    tempMove = {0, 0};
    delayTime = 0;
}

}  // namespace kage
