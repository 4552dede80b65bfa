// A pointer on the screen to a place that the player can leap to: it stands over its jump point, or at the edge of
// its root when the point is off screen, beside the screen's blocks rather than over them, shows the distance, and a
// tap asks the server for the leap.
#pragma once

#include <optional>
#include <span>

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class Camera;
class Canvas;
class CanvasGroup;
class RectTransform;
class RoleObject;
class TextLabel;
struct PlayerSnatchItem;

class JumpPointerRenderer : public Component {
public:
    // The distance that stands for no local player, which sorts such a pointer last.
    static constexpr float kNoPlayerDistance = 1000;

    void SetCanvasAndRoot(Ref<RectTransform> root, Ref<Canvas> canvas);
    void SetData(Shared<PlayerSnatchItem> item) { mItem = std::move(item); }
    // The straight distance from the local player to the jump point; 1000 without a player or a point.
    float GetDistance() const;
    // On screen and in front of the current camera.
    bool InCamera() const;
    // Something of the scene's solid layers stands between the player's eyes and a point above the jump point.
    bool IsBehindCollision();
    // Strictly between the point's two ranges, on the ground plane.
    bool IsInRange() const;
    bool IsTakePhoto() const;
    // Whether the pointer stands on the screen this frame, rather than folded away.
    bool Shows() const;
    void OnJumpToPoint(Ref<SceneObject> clicked);
    void Destory();

    Ref<RectTransform> mArrow;
    Ref<TextLabel> mDistanceText;
    Ref<RectTransform> mRoot;
    Ref<Canvas> mCanvas;
    Ref<RectTransform> mSelfTransform;
    // The jump point.
    Shared<PlayerSnatchItem> mItem;
    // In whole metres; the label is rebuilt only when it changes.
    int mLastDistance = -1;
    Vector3 mTempCheckPoint;
    float mOffsetY = 3;
    // What the screen shows over the scene at this moment, in the root's space: the pointer stands beside these
    // rather than over them. Its panel refreshes them every frame.
    List<Rect> mScreenBlocks;
    // What the head plates draw at this moment, in the root's space, which its panel refreshes every frame with the
    // blocks: a pointer steps aside from them, and from the local player's body, and one that finds no clear place
    // fades, so that the plate or the player reads through it.
    List<Rect> mPlates;

    // How much of itself a pointer shows over a plate, where no place beside the plates is on the screen.
    static constexpr float kOverPlateAlpha = 0.3f;
    // Canvas units that a pointer keeps from a unit's plate when it steps aside from it, so that the disc does not
    // read as a part of the plate: half a name's font size.
    static constexpr float kPlateRoom = 10;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void SetScale(float scale);
    // The local player's body from his feet to his head point, in the root's space; none while any of it is behind
    // the camera.
    std::optional<Rect> PlayerBody(const Camera& camera, RoleObject& player) const;

    // On the pointer, for its fade over a plate; none in a look without one.
    Ref<CanvasGroup> mGroup;
};

// Whether a pointer of `selfSize` centred at `placed` covers any of `plates`, all in one space.
bool CoversAny(Vector2 placed, Vector2 selfSize, std::span<const Rect> plates);

// A mark that scene objects may carry on a jump point; nothing looks it up.
class JumpPoint : public Component {};

}  // namespace kage
