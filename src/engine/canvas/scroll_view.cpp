/*
 * Moves the content by its anchored position, while its ends, overshoot and normalized position
 * come from Measure, which puts content and viewport into the viewport's space. A drag places the
 * content directly; once it is over, OnLateFrame lets Coast carry on with the velocity or spring
 * back. The same late step compares the extents with those last reported and, if they differ,
 * updates the bars and raises onValueChanged, so a move from any source is noticed in one place.
 * Bars feed back through OnBarMoved, which ignores values that only repeat the view.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/layout.h"
#include "engine/core/time.h"

namespace kage {
namespace {

// Differences below this many units are rounding.
constexpr float kSlack = 0.01f;
constexpr float kRestingSpeed = 1;
constexpr float kRubberStiffness = 0.55f;
// How quickly, per second, the speed that a release will keep follows the finger's.
constexpr float kSpeedTracking = 10;

// How far the content follows a finger that has pulled it `pull` beyond its end: never a whole view.
float Rubber(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    // Pulled 100 beyond its end in a view of 100, the content follows by about 35; the curve
    // flattens towards 100.
    return std::copysign((1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)) * viewSize, pull);
}

}  // namespace

Vector2 ScrollView::Extents::Correction(Vector2 shift) const {
    Vector2 correction;
    for (const int axis : {0, 1}) {
        const float gapBefore = contentMin[axis] + shift[axis] - viewMin[axis];
        const float gapAfter = viewSize[axis] - contentSize[axis] - gapBefore;
        // Measured content is never smaller than the view, so at most one gap is open. With a view
        // of 100 and content of 300 starting level, a shift of 20 gives -20 and one of -220 gives
        // 20.
        correction[axis] = gapBefore > kSlack ? -gapBefore : gapAfter > kSlack ? gapAfter : 0;
    }
    return correction;
}

ScrollView::Extents ScrollView::Measure() const {
    const Ref<RectTransform> view = View();
    const Rect rect = view->LocalRect();
    Extents extents{{rect.x, rect.y}, view->Size(), {rect.x, rect.y}, view->Size()};
    if (!content) return extents;

    // Through the local poses, which stay exact while a panel is parked far away or scaled to nothing.
    const auto toView = [&](Vector3 point) {
        Ref<SceneTransform> from = content;
        for (; from && from != view; from = from->Parent()) {
            point = from->LocalPosition() + from->LocalRotation() * Vector3::Scale(point, from->LocalScale());
        }
        // The walk ran out of parents, so the viewport is not above the content and the point is
        // now in world space.
        if (!from) point = view->InverseTransformPoint(point);
        return Vector2{point.x, point.y};
    };
    const Rect own = content->LocalRect();
    const Vector2 a = toView({own.x, own.y, 0}), b = toView({own.x + own.width, own.y + own.height, 0});
    for (const int axis : {0, 1}) {
        const float size = std::abs(b[axis] - a[axis]);
        const float lacking = std::max(extents.viewSize[axis] - size, 0.0f);
        // The pivot says which side small content keeps to: with a pivot of 1, content 40 high at
        // the top of a view of 100 gets all 60 of the padding below it and counts as in place.
        extents.contentMin[axis] = std::min(a[axis], b[axis]) - lacking * content->Pivot()[axis];
        extents.contentSize[axis] = size + lacking;
    }
    return extents;
}

Vector2 ScrollView::NormalizedPosition() const {
    const Extents extents = Measure();
    Vector2 position;
    for (const int axis : {0, 1}) {
        const float hidden = extents.contentSize[axis] - extents.viewSize[axis];
        const float passed = extents.viewMin[axis] - extents.contentMin[axis];
        position[axis] = hidden > kSlack ? passed / hidden : passed > kSlack ? 1 : 0;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollView::ScrollTo(int axis, float position) {
    if (!content || !std::isfinite(position)) return;
    // Callers scroll to lines that they have only just added.
    LayoutController::ArrangeNow(content);
    const Extents extents = Measure();
    const float hidden = extents.contentSize[axis] - extents.viewSize[axis];
    Vector2 place = content->AnchoredPosition();
    place[axis] += extents.viewMin[axis] - position * hidden - extents.contentMin[axis];
    content->SetAnchoredPosition(place);
    velocity[axis] = 0;
}

// Needs content to be set; the callers here check that first.
void ScrollView::SetContentPosition(Vector2 anchoredPosition) {
    const Vector2 present = content->AnchoredPosition();
    content->SetAnchoredPosition(
        {horizontal ? anchoredPosition.x : present.x, vertical ? anchoredPosition.y : present.y});
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    Vector2 pointer;
    if (!content || !IsActiveAndEnabled() || !View()->ScreenToLocal(event.position, event.PressCamera(), pointer))
        return;
    // A second finger that starts a drag takes it over; OnDrag then ignores the first.
    mDrag = {event.pointerId, pointer, content->AnchoredPosition(), content->AnchoredPosition()};
}

void ScrollView::OnDrag(PointerEvent& event) {
    // It may have been enabled in the middle of the drag.
    if (!mDrag) OnBeginDrag(event);
    Vector2 pointer;
    if (!content || !mDrag || mDrag->pointerId != event.pointerId) return;
    if (!View()->ScreenToLocal(event.position, event.PressCamera(), pointer)) return;

    // Counted from the start of the drag, not from the last event, so that clamping and rubber do
    // not add up.
    Vector2 place = mDrag->contentStart + (pointer - mDrag->pointerStart);
    if (movement != ScrollMovement::Unrestricted) {
        const Extents extents = Measure();
        const Vector2 correction = extents.Correction(place - content->AnchoredPosition());
        place += correction;
        if (movement == ScrollMovement::Elastic) {
            // The correction points against the pull, so taking off its rubber share leaves the
            // content a little past the end.
            place -= Vector2{Rubber(correction.x, extents.viewSize.x), Rubber(correction.y, extents.viewSize.y)};
        }
    }
    SetContentPosition(place);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (mDrag && mDrag->pointerId == event.pointerId) mDrag.reset();
}

void ScrollView::OnDisabled() {
    mDrag.reset();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    if (!mReported) LayoutController::ArrangeNow(content);

    if (const float seconds = Time::UnscaledDelta(); seconds > 0 && !mDrag) {
        Coast(seconds);
    } else if (seconds > 0 && inertia) {
        const Vector2 place = content->AnchoredPosition();
        const Vector2 speed = (place - std::exchange(mDrag->lastPosition, place)) / seconds;
        // A frame of 0.02 seconds closes a fifth of the difference, so a finger that rests before
        // letting go throws the content less.
        velocity = Vector2::Lerp(velocity, speed, seconds * kSpeedTracking);
    }

    const Extents extents = Measure();
    if (mReported && detail::Identical(*mReported, extents)) return;
    // Stored before anyone is told, so that a move made by a listener still differs from it and is
    // reported later.
    mReported = extents;
    ShowOnBars(extents);
    onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Extents extents = Measure();
    const Vector2 correction = extents.Correction();
    const Vector2 start = content->AnchoredPosition();
    Vector2 place = start;
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (!(axis == 0 ? horizontal : vertical)) {
            speed = 0;
        } else if (movement == ScrollMovement::Elastic && correction[axis] != 0) {
            place[axis] = Math::SmoothDamp(place[axis], place[axis] + correction[axis], speed, elasticity, seconds);
        } else {
            // The power makes the loss independent of the frame rate: at 0.135, a speed of 1000 is
            // down to 135 after a second.
            speed = inertia ? speed * std::pow(decelerationRate, seconds) : 0;
            if (std::abs(speed) < kRestingSpeed) speed = 0;
            place[axis] += speed * seconds;
        }
    }
    if (movement == ScrollMovement::Clamped) place += extents.Correction(place - start);
    SetContentPosition(place);
}

void ScrollView::SetBar(int axis, Ref<ScrollBar> bar) {
    const Delegate<void(float)> listener{this, axis == 0 ? &ScrollView::OnHorizontalBar : &ScrollView::OnVerticalBar};
    if (mBars[axis]) mBars[axis]->onValueChanged.Remove(listener);
    mBars[axis] = bar;
    if (bar) bar->onValueChanged.Add(listener);
    // Makes the next late frame report again, which gives the new bar its size and value.
    mReported.reset();
}

void ScrollView::ShowOnBars(const Extents& extents) {
    const Vector2 overshoot = extents.Correction();
    const Vector2 position = NormalizedPosition();
    for (const int axis : {0, 1}) {
        if (!mBars[axis]) continue;
        const float size = extents.contentSize[axis];
        // The handle shrinks while the content is past its end: 100 of 400 shows 0.25, but 0.2
        // when pulled 20 beyond.
        mBars[axis]->SetSize(size > 0 ? (extents.viewSize[axis] - std::abs(overshoot[axis])) / size : 1);
        mBars[axis]->SetValue(position[axis]);
    }
}

// A bar that only echoes the view must not stop it.
void ScrollView::OnBarMoved(int axis, float value) {
    // The bar holds a clamped value, so the comparison clamps too; otherwise an overshoot echoed
    // as 0 or 1 would cut off the spring back.
    if (value != Math::Clamp01(NormalizedPosition()[axis])) ScrollTo(axis, value);
}

}  // namespace kage
