// Draws the shadows that fall on characters.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class IUnitObject;

class ShadowOcclusion : public Manager<ShadowOcclusion> {
public:
    void Destroy();
    // Gives the unit model's own materials back.
    void UndoShadowOcclusionMaterial(Ref<IUnitObject> unit);
    bool SelfShadow = false;
    // Gives the object's renderers the material that receives the characters' shadows.
    void SetShadowOcclusionMaterial(Ref<SceneObject> go);
};

}  // namespace kage
