#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "ui/hud/bubble_room.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"

namespace kage {

namespace {

// Plate-root units left between a bubble that stepped aside and the block it clears.
constexpr float kBubbleGap = 6;

}  // namespace

void HUDManager::KeepBubblesClear() {
    if (ScreenBlocks.IsEmpty()) return;
    const Ref<RectTransform> root = HUDRoot();
    if (!root) return;
    const float halfWidth = root->Size().x / 2;
    for (const Ref<HUD>& hud : mSortHUDs) {
        if (!hud || !hud->Owner() || !hud->mShow || hud->usePropertyShow || !hud->Object()->ActiveInHierarchy())
            continue;
        const Ref<RectTransform> plate = hud->RTransform();
        // The name comes first, and a shown bubble after it.
        const List<Rect> parts = hud->ReadableParts();
        if (!plate || parts.Count() < 2) continue;
        // Where the plate stands this frame, over its unit's head or lifted clear of nearer plates.
        const Vector2 at = plate->AnchoredPosition();
        Rect bubble = parts[1];
        bubble.x += at.x;
        bubble.y += at.y;
        const float shift = BubbleShift(bubble, halfWidth, ScreenBlocks, kBubbleGap);
        if (shift != 0) plate->SetAnchoredPosition(at + Vector2{shift, 0});
    }
}

}  // namespace kage
