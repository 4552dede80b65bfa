// A drag-to-aim thumb that scripts drive: while its drag source is held the thumb follows the finger, clamped to a
// circle, and on release the scripts' callback gets the last clamped offset. The combat screen only shows its panel.
#pragma once

#include "base/annotations.h"
#include "base/delegate.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class GUIDragComponent;
class RectTransform;

class SkillJoyStick : public Component {
public:
    // Called when the drag ends, with the last clamped offset in pixels; set by the scripts.
    Delegate<void(Vector2)> OnSkillJoyStickUp;
    // The thumb image; may be absent.
    SAVED Ref<RectTransform> mThunb;
    // The drag source on the same object, taken at start.
    Ref<GUIDragComponent> mDragComponent;
    // The thumb's radius in pixels.
    SAVED float mRange = 100;
    // The last clamped offset; kept from one drag to the next until the pointer first moves.
    Vector2 mVec{0, 0};

    void OnDragUp();
    // The offset itself when it is no longer than `range`, else the offset scaled to that length.
    static Vector2 Clamp(Vector2 offset, float range);

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};

}  // namespace kage
