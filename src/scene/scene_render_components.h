// Small components that designers place in scenes.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class MeshRenderer;

// Shows as many of the scene's decorative effects as the effect quality allows.
class SceneEffect : public Component {
public:
    SAVED List<Ref<SceneObject>> mHighEffect;
    // Shown at the high quality too.
    SAVED List<Ref<SceneObject>> mMiddleEffect;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void ApplyQuality(const Any& = {});
};

// Gives a mesh that is created at run time its baked light back.
class LightmapRestorer : public Component {
public:
    SAVED int lightmapIndex = -1;
    SAVED Vector4 lightmapScaleOffset{0, 0, 0, 0};
    // If set, its assignment is taken instead.
    SAVED Ref<MeshRenderer> srcMR;

private:
    void OnCreated() override;
};

// Publishes the direction towards itself for the shaders of reflecting buildings.
class BuildingReflectionLight : public Component {
private:
    void OnCreated() override;
    void OnFrame() override;

    int lightDirPropID = -1;
};

}  // namespace kage
