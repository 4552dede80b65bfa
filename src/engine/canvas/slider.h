// Controls whose value is the place of a handle along a track.
#pragma once

#include "engine/canvas/control.h"

namespace kage {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The fill and the handle are moved by their anchors, so each one's parent is its track. A fill that is a filled image
// gets its fill amount set instead.
class Slider : public Control, public DragHandler {
public:
    SAVED Ref<RectTransform> fill;
    SAVED Ref<RectTransform> handle;
    SAVED TrackDirection direction = TrackDirection::LeftToRight;
    SAVED bool wholeNumbers = false;
    // Raised by code's changes too.
    Event<void(float)> onValueChanged;

    SAVED float MinValue() const { return mMin; }
    void SetMinValue(float value);
    SAVED float MaxValue() const { return mMax; }
    void SetMaxValue(float value);
    SAVED float Value() const { return mValue; }
    void SetValue(float value);
    PROPERTY float NormalizedValue() const { return Math::InverseLerp(mMin, mMax, mValue); }
    void SetNormalizedValue(float share) { SetValue(Math::Lerp(mMin, mMax, share)); }

    void OnPointerDown(PointerEvent& event) override;
    void OnDragPossible(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void ShowValue();

    float mMin = 0;
    float mMax = 1;
    float mValue = 0;
    // From the handle's pivot to where the finger took hold of it.
    Vector2 mGrip;
};

class ScrollBar : public Control, public DragHandler {
public:
    SAVED Ref<RectTransform> handle;
    SAVED TrackDirection direction = TrackDirection::LeftToRight;
    Event<void(float)> onValueChanged;

    // Both are clamped to 0..1. The size is the handle's share of its parent.
    SAVED float Value() const { return mValue; }
    void SetValue(float value);
    SAVED float Size() const { return mSize; }
    void SetSize(float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnDragPossible(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void ShowValue();

    float mValue = 0;
    float mSize = 0.2f;
    Vector2 mGrip;
};

}  // namespace kage
