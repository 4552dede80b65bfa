// Components that only hold what their template sets, for other code to read.
#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/component.h"

namespace kage {

class Mesh;

class PrefabsCollector : public Component {
public:
    SAVED List<Ref<SceneObject>> prefabs;
};

class UIAysnSprite : public Component {
public:
    SAVED List<Shared<Sprite>> mSprite;
};

class SourceMeshCache : public Component {
public:
    SAVED Shared<Mesh> sourceMesh;
};

}  // namespace kage
