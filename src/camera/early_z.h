// Lays a quad on the scene camera's near plane under an opaque interface element, so that the depth test rejects
// the scene that the element hides.
#pragma once

#include <array>

#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class Camera;
class Material;
class Mesh;

class EarlyZ : public Component {
public:
    // Destroys the quad's mesh at once.
    void DestroyMesh();

    // A depth-only material suits it; nothing is drawn without one.
    SAVED Shared<Material> mtrl;
    Ref<SceneObject> uiCameraGo;
    Ref<Camera> uiCamera;
    // Taken again whenever the one held is gone, as after a scene load.
    Ref<Camera> mainCamera;
    Ref<SceneObject> coverGo;
    Shared<Mesh> coverMesh;
    // The quad's corners in the element's own space.
    SAVED Vector3 p0{-1, -1, 0};
    SAVED Vector3 p1{-1, 1, 0};
    SAVED Vector3 p2{1, 1, 0};
    SAVED Vector3 p3{1, -1, 0};
    // In world space.
    std::array<Vector3, 4> coverVertices{};
    std::array<uint32_t, 6> coverIndices{0, 1, 2, 2, 3, 0};

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void BuildCover();
};

}  // namespace kage
