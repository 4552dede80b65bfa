// Idle copies of templates, kept for reuse.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/manager.h"

namespace kage {

// An object is filed under its own name, so owners name each copy after the path that they load it by. The oldest
// copy is the first to be reused, and the first to be evicted.
class PoolManager : public Manager<PoolManager> {
public:
    // Whether the oldest copy is alive. One that was destroyed while it lay here is dropped, and the answer is no.
    bool InPool(std::string_view path);
    // Active, with its local pose reset and a new use begun (PooledUse). It still hangs under the pool's node.
    Ref<SceneObject> GetPool(std::string_view path);
    // Ends the object's use. With `destroy`, the object is destroyed instead of filed.
    void AddPool(Ref<SceneObject> go, bool destroy = false);
    // Destroys all but the players' models and the keep-alive names, and clears the asset cache.
    void Clear();

    // The length at which a list loses its oldest copy.
    int COUNT_MAX = 10;

private:
    void OnCreated() override;

    Ref<SceneTransform> mParent;
    Map<std::string, List<Ref<SceneObject>>> mPool;
};

}  // namespace kage
