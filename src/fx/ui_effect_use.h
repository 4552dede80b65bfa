// The use of an interface effect object: the interface pools put one on every object they make, so that whatever is
// armed for a use (a tween, a late load, a playing item's hold on it) can tell when that use is over.
#pragma once

#include "engine/core/component.h"
#include "engine/core/pooled_use.h"

namespace kage {

class UIEffectUse final : public Component, public PooledUse {
public:
    // The object's own, added if it has none.
    static Ref<UIEffectUse> Of(Ref<SceneObject> effect);
};

}  // namespace kage
