/*
 * Instantiates one prefab through a bundle that lasts only for the call, so the returned reference
 * outlives it.
 */
#include "camera/village_colliders.h"

#include "engine/core/scene_object.h"
#include "support/game/sample_bundle.h"

namespace kage {

Ref<SceneObject> LoadVillageColliders() {
    constexpr const char* kColliders = "Scenes/10600001/colliders.prefab";
    SampleBundle sample;
    // A failed add skips Instantiate and yields null.
    return sample.AddFromSample(kColliders) ? sample.Instantiate(kColliders) : nullptr;
}

}  // namespace kage
