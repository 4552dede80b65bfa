/*
 * Keeps the shown pointers up to date frame by frame and releases them all at the end. OnUpdate
 * measures the screen's blocks and the drawn HUD plates, hands both lists to the pointers, lets
 * the key act, and on every tenth frame sorts the pointers with JumpDistSort. All of it waits
 * until InitNpcs has cleared mStopUpdate.
 */
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "screens/main/jump_location_pointer_panel.h"
#include "screens/main/screen_blocks.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "unit/move/jump_pointer_renderer.h"

namespace kage {

namespace {

// Frames between two sorts: frames 10, 20 and 30 sort, those between leave the order as it is.
constexpr int kSortFrames = 10;
// The key that taps the nearest pointer, as a finger would; the pointers' template shows it on a cap.
constexpr Key kLeapKey = Key::F;
// What F says where no pointer shows, lest a press far from every jump point pass in silence.
constexpr std::string_view kNoLeapTip = "UI_leap_none";

}  // namespace

void JumpLocationPointerPanel::OnUpdate() {
    if (mStopUpdate) return;
    IView::OnUpdate();
    if (mRectRoot && mJumpRenderer.Count() > 0) {
        const Ref<Camera> camera = mCanvasIns ? mCanvasIns->WorldCamera() : nullptr;
        // Blocks and plates are measured once a frame against the shared root, and the same lists
        // then go to each pointer.
        const List<Rect> blocks = PointerScreenBlocks(*mRectRoot, camera);
        List<Rect> plates;
        if (const Ref<HUDManager> huds = HUDManager::Instance()) {
            for (const Ref<HUD>& plate : huds->SortHUDs()) {
                if (!plate || !plate->RTransform()) continue;
                // A plate for which no bounds come back takes no room and is left out.
                if (const std::optional<Rect> drawn = DrawnBounds(plate->RTransform()->Transform(), *mRectRoot, camera))
                    plates.Add(*drawn);
            }
        }
        for (const Ref<JumpPointerRenderer>& pointer : mJumpRenderer) {
            if (!pointer) continue;
            pointer->mScreenBlocks = blocks;
            pointer->mPlates = plates;
        }
    }
    // The key is read before the return below, since a press is reported for one frame and nine
    // frames in ten do not sort.
    LeapByKey();
    if (Time::FrameCount() % kSortFrames != 0 || mJumpRenderer.Count() < 2) return;
    InsertionSort(mJumpRenderer, &JumpDistSort::Compare);
}

void JumpLocationPointerPanel::LeapByKey() {
    // While F belongs to a text field it types a letter and must not make the player leap.
    if (!Input::KeyWentDown(kLeapKey) || Input::IsKeyForText(kLeapKey)) return;
    Ref<JumpPointerRenderer> nearest;
    for (const Ref<JumpPointerRenderer>& pointer : mJumpRenderer) {
        // Searches the whole list rather than taking the first entry, because the order may be
        // some frames old and the first pointer may not show. Of two at equal distance the one
        // listed first wins.
        if (pointer && pointer->Shows() && (!nearest || pointer->GetDistance() < nearest->GetDistance()))
            nearest = pointer;
    }
    if (nearest) {
        nearest->OnJumpToPoint(nullptr);
    } else if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, Any(TextData::GetText(kNoLeapTip)));
    }
}

void JumpLocationPointerPanel::OnDestroy() {
    IView::OnDestroy();
    for (const Ref<JumpPointerRenderer>& pointer : mJumpRenderer)
        if (pointer) pointer->Destory();
    mJumpRenderer.Clear();
    // Parked pointers are switched off but still exist, so they are released like the listed ones.
    for (const Ref<JumpPointerRenderer>& pointer : mCacheRenderers)
        if (pointer) pointer->Destory();
    mCacheRenderers.Clear();
    mRectRoot = nullptr;
    mPrefab = nullptr;
}

void JumpLocationPointerPanel::RemoveNpc(Ref<IUnitObject> /*unit*/) {}

}  // namespace kage
