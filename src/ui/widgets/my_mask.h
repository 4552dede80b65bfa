// A mask that also gives its rectangle to the shaders of the meshes and particles below it.
#pragma once

#include "engine/canvas/mask.h"

namespace kage {

class Material;
class Renderer;

class MyMask : public Mask {
public:
    // Each renderer's own copies, so that the same effect elsewhere is not clipped.
    List<Shared<Material>> GetMaterial(const List<Ref<Renderer>>& renderers) const;

private:
    void OnFirstFrame() override;
};

}  // namespace kage
