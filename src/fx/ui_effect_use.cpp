/*
 * Finds or creates the use component on an effect, passing null through.
 */
#include "fx/ui_effect_use.h"

#include "engine/core/scene_object.h"

namespace kage {

Ref<UIEffectUse> UIEffectUse::Of(Ref<SceneObject> effect) {
    return effect ? effect->GetOrAddComponent<UIEffectUse>() : nullptr;
}

}  // namespace kage
