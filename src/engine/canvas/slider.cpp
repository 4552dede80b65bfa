/*
 * Turns a finger's place into a value, and a value into anchors, for both controls. Input goes
 * through ShareAt, which reads the share along the track, to SetValue; that stores the value, lets
 * ShowValue anchor the parts with Span and tells the listeners last. The press fixes mGrip, which
 * the drags that follow subtract so that the handle does not jump under the finger.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/image.h"

namespace kage {
namespace {

// Relies on the enum listing both horizontal directions first.
int AxisOf(TrackDirection direction) { return direction >= TrackDirection::BottomToTop ? 1 : 0; }

// Turns a share along the direction into one along its axis, and back.
float Oriented(TrackDirection direction, float share) {
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom ? 1 - share : share;
}

// Anchors a part to a stretch of its track, and across all of its breadth.
void Span(RectTransform& part, TrackDirection direction, float from, float to) {
    Vector2 min{0, 0}, max{1, 1};
    min[AxisOf(direction)] = std::min(Oriented(direction, from), Oriented(direction, to));
    max[AxisOf(direction)] = std::max(Oriented(direction, from), Oriented(direction, to));
    part.SetAnchors(min, max);
}

// How far along the track of `part` the finger is, less its grip.
std::optional<float> ShareAt(Ref<RectTransform> part, TrackDirection direction, const PointerEvent& event,
                             Vector2 grip) {
    const Ref<RectTransform> track = part ? RectTransform::Of(part->Parent()) : nullptr;
    Vector2 local;
    if (!track || !track->ScreenToLocal(event.position, event.PressCamera(), local)) return {};
    const int axis = AxisOf(direction);
    const float length = track->Size()[axis];
    if (length <= 0) return {};
    // The local point counts from the pivot: 50 on a track of 200 with a pivot of 0.5 is 0.75, or
    // 0.25 from right to left.
    return Oriented(direction, (local - grip)[axis] / length + track->Pivot()[axis]);
}

// Where the finger is on the handle, from `origin`; zero if it is beside it.
Vector2 GripOn(Ref<RectTransform> handle, const PointerEvent& event, Vector2 origin) {
    Vector2 local;
    if (!handle->ScreenToLocal(event.position, event.PressCamera(), local)) return {};
    return handle->LocalRect().Contains(local) ? local - origin : Vector2{};
}

}  // namespace

void Slider::SetMinValue(float value) {
    mMin = value;
    SetValue(mValue);
}

void Slider::SetMaxValue(float value) {
    mMax = value;
    SetValue(mValue);
}

void Slider::SetValue(float value) {
    value = Math::Clamp(value, mMin, mMax);
    if (wholeNumbers) value = std::round(value);
    const bool changed = std::exchange(mValue, value) != value;
    // Runs even for an unchanged value, because SetMinValue and SetMaxValue alter its share of the
    // range.
    ShowValue();
    if (!changed) return;
    RunSavedCalls(value);
    onValueChanged(value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    mGrip = handle ? GripOn(handle, event, {}) : Vector2{};
    // A press beside the handle brings it to the finger; one on the handle leaves the value alone
    // until a drag.
    if (mGrip == Vector2{}) OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!IsOperable()) return;
    if (const auto share = ShareAt(handle ? handle : fill, direction, event, mGrip)) SetNormalizedValue(*share);
}

void Slider::OnEnabled() {
    Control::OnEnabled();
    ShowValue();
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (handle) Span(*handle, direction, share, share);
    if (!fill) return;
    const Ref<Image> image = fill->GetComponent<Image>();
    const bool isFilled = image && image->Type() == ImageType::Filled;
    if (isFilled) image->SetFillAmount(share);
    // A filled image spans the whole track and is cut by its fill amount; shortening it as well
    // would apply the share twice.
    Span(*fill, direction, 0, isFilled ? 1 : share);
}

void ScrollBar::SetValue(float value) {
    value = Math::Clamp01(value);
    if (std::exchange(mValue, value) == value) return;
    ShowValue();
    RunSavedCalls(value);
    onValueChanged(value);
}

void ScrollBar::SetSize(float size) {
    mSize = Math::Clamp01(size);
    ShowValue();
}

void ScrollBar::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    mGrip = handle ? GripOn(handle, event, handle->LocalRect().Center()) : Vector2{};
    OnDrag(event);
}

void ScrollBar::OnDrag(PointerEvent& event) {
    if (!IsOperable() || mSize >= 1) return;
    // The share is that of the handle's centre, whose travel is shortened by the handle: with a
    // size of 0.2, a share of 0.3 gives 0.25. A full handle has returned above, before it could
    // divide by zero.
    if (const auto share = ShareAt(handle, direction, event, mGrip)) SetValue((*share - mSize / 2) / (1 - mSize));
}

void ScrollBar::OnEnabled() {
    Control::OnEnabled();
    ShowValue();
}

void ScrollBar::ShowValue() {
    const float start = mValue * (1 - mSize);
    if (handle) Span(*handle, direction, start, start + mSize);
}

}  // namespace kage
