// A surface that turns the drag of one finger into two axes and three events: the touch, each move, and the release.
// A camera pad is one: the camera reads the axes while it turns at each move.
#pragma once

#include "base/delegate.h"
#include "ui/widgets/touch_control.h"

namespace kage {

class TouchPad : public TouchControl, public PressHandler, public DragHandler {
public:
    Event<void()> onTouchStart;
    // The drag since the last move, in canvas units, right and up positive. The axes hold it already.
    Event<void(Vector2)> onMove;
    // The finger is lifted, or the pad lets go of it when it is switched off or deactivated.
    Event<void()> onTouchUp;

    // From -1 to 1: the drag of the last move as a share of fullDrag, until the next frame without a move. A move
    // in a frame longer than kMoveSeconds counts as the equal moves of the frames of that length that it spans, and
    // the axes hold one of them: a reader that adds a step a move adds it once for each of those frames.
    SAVED TouchAxis axisX{.name = "HorizontalPad", .deadValue = 0};
    SAVED TouchAxis axisY{.name = "VerticalPad", .deadValue = 0};
    // The drag of one move, in canvas units, that gives an axis its full value.
    SAVED float fullDrag = 40;
    // The longest frame, in seconds, whose move is taken whole. Were a slow client's move cut at fullDrag, a quick
    // swipe would lose all that it goes past fullDrag a frame.
    static constexpr float kMoveSeconds = 1.0f / 30;

    // Whether a finger that started on the pad is down.
    PROPERTY bool IsTouched() const { return pointId != kNoPointer; }
    // Lets go of the finger, with onTouchUp if there was one.
    void ReleaseTouch();
    // Lets go of it silently, as the combat screen does when the stick takes over.
    void ResetTouch();

    void UpdateControlState() override;
    void SetActivated() override;
    NO_SCRIPT const TouchAxis* FindAxis(std::string_view name) const override;

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void OnFirstFrame() override;
    void OnDisabled() override;

    void SetAxes(Vector2 deflection);

    // A move came since the last frame's update, whose values the axes keep until the next.
    bool mMoved = false;
};

}  // namespace kage
