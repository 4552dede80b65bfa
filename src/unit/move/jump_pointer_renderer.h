// A pointer on the screen to a place that the player can leap to.
#pragma once

#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class Canvas;
class RectTransform;
struct PlayerSnatchItem;

class JumpPointerRenderer : public Component {
public:
    // The distance that stands for no local player, which sorts such a pointer last.
    static constexpr float kNoPlayerDistance = 1000;

    void SetData(Shared<PlayerSnatchItem> item) { mItem = std::move(item); }
    // The straight distance from the local player to the jump point; 1000 without a player or a point.
    float GetDistance() const;

    // The jump point.
    Shared<PlayerSnatchItem> mItem;
    // The layer that the pointer moves on, and its canvas.
    Ref<RectTransform> mRoot;
    Ref<Canvas> mCanvas;
};

}  // namespace kage
