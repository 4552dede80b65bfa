// Draws the shadows that fall on characters.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class ShadowOcclusion : public Manager<ShadowOcclusion> {
public:
    void Destroy();
    bool SelfShadow = false;
    // Gives the object's renderers the material that receives the characters' shadows.
    void SetShadowOcclusionMaterial(Ref<SceneObject> go);
};

}  // namespace kage
