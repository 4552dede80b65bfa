/*
 * Turns each frame's touches into a shift and a zoom of the element's transform. The first finger
 * pans it; a second one zooms it by the change in the gap between the two since the frame before,
 * which lastDistance carries over.
 */
#include "ui/widgets/gui_move_scale.h"

#include "engine/core/input.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"

namespace kage {

namespace {

constexpr float kPanRate = 0.03f;
constexpr float kPixelsPerZoom = 100;
constexpr float kLargestZoom = 3;

}  // namespace

void GUIMoveScale::OnFrame() {
    if (Input::TouchCount() == 0) return;
    const Touch first = Input::GetTouch(0);
    if (first.phase == TouchPhase::Moved || first.phase == TouchPhase::Stationary)
        Transform()->Translate(Vector3{first.deltaPosition.x, first.deltaPosition.y, 0} * (Time::Delta() * kPanRate));
    if (Input::TouchCount() < 2) return;

    const Touch second = Input::GetTouch(1);
    const float distance = Vector2::Distance(first.position, second.position);
    // A new second finger starts from its own gap, so the picture does not jump on the first
    // frame.
    if (second.phase == TouchPhase::Began) lastDistance = distance;
    if (lastDistance) {
        // A gap that grows from 200 to 250 pixels adds 0.5: a scale of 1 becomes 1.5, and one of
        // 2.8 stops at 3.
        const float growth = (distance - *lastDistance) / kPixelsPerZoom;
        const auto zoomed = [growth](float scale) { return Math::Clamp(scale + growth, 1.0f, kLargestZoom); };
        const Vector3 scale = Transform()->LocalScale();
        Transform()->SetLocalScale({zoomed(scale.x), zoomed(scale.y), 1});
        lastDistance = distance;
    }
    if (second.IsOver()) lastDistance.reset();
}

}  // namespace kage
