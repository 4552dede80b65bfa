// A virtual stick: a thumb that follows one finger within a circle, and the two axes that its offset gives.
#pragma once

#include "base/delegate.h"
#include "ui/widgets/touch_control.h"

namespace kage {

// A dynamic stick is hidden until a finger lands in its area, and then appears under it.
enum class JoystickType { Dynamic, Static };
enum class JoystickArea {
    UserDefined,
    FullScreen,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};
// Half the width, half the height, or radiusBaseValue.
enum class RadiusBase { Width, Height, UserDefined };

class TouchJoystick : public TouchControl, public HoverHandler, public PressHandler, public DragHandler {
public:
    Event<void()> onMoveStart;
    Event<void(Vector2)> onMoveSpeed;
    Event<void(Vector2)> onMove;
    Event<void()> onMoveEnd;
    Event<void()> onTouchStart;
    Event<void()> onTouchUp;
    // An axis has crossed its threshold; and from then on, every frame until it is back at zero.
    Event<void()> OnDownUp, OnDownDown, OnDownLeft, OnDownRight;
    Event<void()> OnPressUp, OnPressDown, OnPressLeft, OnPressRight;

    SAVED JoystickType joystickType = JoystickType::Static;
    SAVED bool allowJoystickOverTouchPad = false;
    SAVED RadiusBase radiusBase = RadiusBase::Width;
    SAVED float radiusBaseValue = 0;
    SAVED TouchAxis axisX{.name = "Horizontal", .keyAxis = "Horizontal"};
    SAVED TouchAxis axisY{.name = "Vertical", .keyAxis = "Vertical"};
    SAVED Ref<RectTransform> thumb;
    SAVED JoystickArea joystickArea = JoystickArea::FullScreen;
    SAVED Ref<RectTransform> userArea;

    // In this mode the transform of axisX faces the way the stick points, as the camera sees it, and walks forward.
    SAVED bool isTurnAndMove = false;
    SAVED float tmSpeed = 10;
    SAVED float tmAdditionnalRotation = 0;
    SAVED AnimationCurve tmMoveCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    SAVED bool tmLockInJump = false;

    // The thumb stays where it is released.
    SAVED bool IsNoReturnThumb = false;
    // The thumb sits under the finger, instead of moving as far as the finger has.
    SAVED bool IsNoOffsetThumb = false;
    // From the entry of any pointer until the release of its own.
    bool JoystickPress = false;

    // True makes it static and shown, false dynamic and hidden.
    void SetVisibleState(bool state);
    // Lets go of the finger; silently unless `real`.
    void OnUp(bool real = true);
    float GetRadius() const;
    void InitCurve();
    void InitTurnMoveCurve() { tmMoveCurve = AnimationCurve::EaseInOut(0, 0, 1, 1); }

    void UpdateControlState() override;
    void SetVisible(bool forceUnvisible) override;
    void SetActivated() override;
    void DoActionBeforeEndOfFrame() override;
    NO_SCRIPT const TouchAxis* FindAxis(std::string_view name) const override;

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    bool IsDynamic() const { return joystickType == JoystickType::Dynamic; }
    Vector2 Values() const { return {axisX.value, axisY.value}; }
    Vector2 ScreenPositionOf(const SceneTransform& transform) const;
    void InitCameraLookAt();
    void AppearUnderNewTouch();
    // The point in the root canvas, if it lies in the stick's area.
    std::optional<Vector2> InArea(Vector2 screen) const;
    bool MayAppearAt(Vector2 screen) const;

    void UpdateJoystick();
    void SimulateKeys();
    void Drive(bool deflected);
    void DoTurnAndMove();
    void UpdateDirection(int axisIndex, float before);

    Vector2 thumbPosition;
    Vector2 noReturnPosition;
    Vector2 noReturnOffset;
    Vector3 tmLastMove;
    bool isDynamicActif = false;
    bool isOnTouch = false;
};

}  // namespace kage
