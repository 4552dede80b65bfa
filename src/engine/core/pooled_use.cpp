/*
 * Both functions run the same walk over the components of one object, without its children, and
 * call the step on those that dynamic_cast finds to be a PooledUse.
 */
#include "engine/core/pooled_use.h"

#include "engine/core/scene_object.h"

namespace kage {
namespace {

template <void (PooledUse::*Step)()>
void ForEachPooledUse(const SceneObject* object) {
    if (!object) return;
    for (int i = 0, count = object->ComponentCount(); i < count; ++i) {
        if (auto* use = dynamic_cast<PooledUse*>(object->ComponentAt(i).Get())) (use->*Step)();
    }
}

}  // namespace

void BeginPooledUse(const SceneObject* object) { ForEachPooledUse<&PooledUse::BeginUse>(object); }
void EndPooledUse(const SceneObject* object) { ForEachPooledUse<&PooledUse::EndUse>(object); }

}  // namespace kage
