/*
 * Stores a size request and passes it to the authored tween with the matching id. bSet marks the
 * request as pending, and each enabling tries a pending one again.
 */
#include "fx/tween_animation_util.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween_animation.h"

namespace kage {

void TweenAnimationUtil::OnCreated() {
    components = Object()->GetComponents<TweenAnimation>();
    mCollected = true;
}

void TweenAnimationUtil::SetUIWidthHeightData(std::string Id, float width, float height) {
    animId = std::move(Id);
    offset = {width, height};
    bSet = true;
    RealSetData();
}

void TweenAnimationUtil::RealSetData() {
    if (!bSet) return;
    if (mCollected) {
        for (const Ref<TweenAnimation> authored : components) {
            if (!authored || authored->id != animId) continue;
            // Built on its first frame; until then the request waits for the next enabling.
            if (!authored->BuiltTween()) return;
            // Width and height travel as x and y of the end value.
            authored->ChangeEndValue({offset.x, offset.y, 0});
            break;
        }
    }
    // Also reached when no id matches, so a request for an unknown id is dropped rather than tried
    // at each enabling.
    bSet = false;
}

}  // namespace kage
