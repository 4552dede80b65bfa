// Re-aims one of the authored tweens beside it at a new width and height, for a panel whose size is known only when it
// opens.
#pragma once

#include <string>

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class TweenAnimation;

class TweenAnimationUtil : public Component {
public:
    // The authored tweens of its object, in their order, from its creation on.
    List<Ref<TweenAnimation>> components;
    // The pending end value: width and height.
    Vector2 offset{0, 0};
    std::string animId;
    bool bSet = false;

    // Records the request, replacing any earlier one, and applies it at once.
    void SetUIWidthHeightData(std::string Id, float width, float height);
    // Re-aims the first tween whose id is `animId` from where its target is now. A tween that is not built yet keeps
    // the request until the next enabling; every other outcome clears it.
    void RealSetData();

private:
    void OnCreated() override;
    void OnEnabled() override { RealSetData(); }

    bool mCollected = false;
};

}  // namespace kage
