// The base of the on-screen sticks and buttons.
#pragma once

#include "base/delegate.h"
#include "engine/canvas/canvas_component.h"
#include "engine/canvas/pointer_event.h"
#include "ui/widgets/touch_axis.h"

namespace kage {

enum class FollowMode { Follow, SmoothFollow };
enum class FollowTargetMode { UserDefined, LinkOnTag, FromDirectActionAxisX, FromDirectActionAxisY };

// A control may keep a camera on what it steers.
struct CameraFollow {
    SAVED bool enabled = false;
    SAVED Ref<SceneTransform> camera;
    SAVED FollowMode mode = FollowMode::Follow;
    SAVED FollowTargetMode targetMode = FollowTargetMode::UserDefined;
    SAVED std::string targetTag = "Player";
    SAVED Ref<SceneTransform> target;
    // Follow keeps the offset; SmoothFollow swings in behind the target, more quickly for a greater damping.
    SAVED Vector3 offset{0, 6, -6};
    SAVED float height = 5;
    SAVED float distance = 10;
    SAVED float damping = 5;

    // Goes `share` of the way if it is smooth.
    void Place(float share) const;
};

class TouchControl : public CanvasComponent {
public:
    static constexpr int kNoPointer = -1;

    SAVED bool IsVisible() const { return mVisible; }
    void SetIsVisible(bool visible);
    SAVED bool IsActivated() const { return mActivated; }
    void SetIsActivated(bool activated);

    // Whether keys stand in for a finger; and if that is allowed on a desktop, whether the control shows there.
    SAVED bool enableKeySimulation = true;
    SAVED bool allowSimulationStandalone = false;
    SAVED bool visibleOnStandalone = true;
    SAVED bool useFixedUpdate = false;
    // Whether a finger that slides on presses it, and one that slides off releases it.
    SAVED bool isSwipeIn = false;
    SAVED bool isSwipeOut = false;
    SAVED CameraFollow follow;

    // The finger that owns it.
    int pointId = kNoPointer;
    bool isOnDrag = false;

    virtual void UpdateControlState() {}
    virtual void SetVisible(bool /*forceUnvisible*/) {}
    virtual void SetActivated() {}
    virtual void DoActionBeforeEndOfFrame() {}
    NO_SCRIPT virtual const TouchAxis* FindAxis(std::string_view /*name*/) const { return nullptr; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool TakesKeys() const { return enableKeySimulation && mActivated && mVisible; }
    bool SimulatesStandalone() const { return allowSimulationStandalone && enableKeySimulation; }
    Ref<Canvas> RootCanvas() const;

private:
    void OnFixedStep() override;

    bool mVisible = true;
    bool mActivated = true;
};

// Marks an element over which a dynamic stick may appear; a TouchPad is such an element only if the stick allows it.
class TouchArea : public CanvasComponent {};

}  // namespace kage
