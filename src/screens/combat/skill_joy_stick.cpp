/*
 * Reads the drag each late frame while it is held, moves the thumb and keeps the offset that the
 * release hands to the callback.
 */
#include "screens/combat/skill_joy_stick.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {

// With range 100, an offset of (300, 400) has length 500 and becomes (60, 80). The zero test
// guards the division.
Vector2 SkillJoyStick::Clamp(Vector2 offset, float range) {
    const float length = offset.Magnitude();
    if (length <= range || length <= 0) return offset;
    return offset * (range / length);
}

void SkillJoyStick::OnFirstFrame() {
    mDragComponent = Object()->GetComponent<GUIDragComponent>();
    if (mDragComponent) mDragComponent->onDragUp = Action{this, &SkillJoyStick::OnDragUp};
}

void SkillJoyStick::OnLateFrame() {
    if (!mDragComponent || !mDragComponent->Pressed()) return;
    mVec = Clamp(mDragComponent->LocalPosition(), mRange);
    if (mThunb) mThunb->SetAnchoredPosition(mVec);
}

void SkillJoyStick::OnDragUp() {
    // Called through a copy, so the callback may replace the member while it runs.
    const Delegate<void(Vector2)> callback = OnSkillJoyStickUp;
    if (callback) callback(mVec);
}

}  // namespace kage
