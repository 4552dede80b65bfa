// Swings its object in a short arc from beside a target to in front of it, looking all the while at a point above
// the target, each time it is enabled: a camera or a prop that presents the local player. Placed by templates.
#pragma once

#include "base/annotations.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/core/scene_transform.h"

namespace kage {

class AroundToFront : public Component {
public:
    // The local player's unit, if empty when enabled.
    SAVED Ref<SceneTransform> target;
    // Read by nothing; templates set them.
    SAVED float aroundSpeed = 50;
    SAVED float moveSpeed = 1.8f;
    // From the look-at point to the side point and to the front point, metres.
    SAVED float distance = 4;
    // The template's look-at offset from the target; once enabled, the look-at point in the world.
    SAVED Vector3 offset{0, 1, 0};
    Vector3 dest;
    Vector3 right;
    // 1 toward the side point, 2 toward the front point, 0 done.
    int index = 0;
    bool running = false;
    // The template's offset, kept when the component is created.
    Vector3 tempOffset;

private:
    // Shares of the way each frame, and how near counts as there, metres. Per frame, not per second: a higher frame
    // rate runs the arc faster.
    static constexpr float kSideShare = 0.4f;
    static constexpr float kFrontShare = 0.1f;
    static constexpr float kSideReached = 0.5f;
    static constexpr float kFrontReached = 0.05f;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
};

}  // namespace kage
