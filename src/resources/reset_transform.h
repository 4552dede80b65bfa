// What the pools and loaders do to an object that they hand out: it starts where its parent is, unturned, at its own
// size.
#pragma once

#include "base/ref.h"
#include "engine/core/scene_transform.h"

namespace kage {

// Nothing for a transform that is gone.
inline void ResetLocalTransform(Ref<SceneTransform> transform) {
    if (!transform) return;
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalRotation(Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
}

}  // namespace kage
