// The switches by which a quality level reaches the renderers. Each does nothing if what it would change is absent.
#pragma once

#include <string_view>

#include "base/list.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class IUnitObject;
class Material;
class Mesh;
class Renderer;
class SkinnedMeshRenderer;
struct QualityInfo;

class QualityCulling {
public:
    static bool IsGamePlaying();

    struct CullingDis {
        static void SetCullingDisParam(float cullingParam);
    };

    struct Fog {
        static void CullingCurveFog(bool curveFog);
    };

    struct ShaderLOD {
        static void Culling(std::string_view shaderName, int maxLOD);
        static void Culling_RoleNpcShader(int maxLOD);
        // The terrain too.
        static void Culling_CelShadingBuilding(int maxLOD);
        static void Culling_CelShadingTree(int qualityLevel, int maxLOD);
        static bool IsCelShadingTreeCulled() { return celShadingTree_qualityLevel == 0; }

        static inline int celShadingTree_qualityLevel = 2;
    };

    struct ShadowOcclusionLOD {
        static void Culliing(int qualityLevel, Shared<QualityInfo> info);
        static bool IsShadowOcclusionCulled();
        static bool IsDynamicCasterEnabled();

        static inline Shared<QualityInfo> qualityInfo;
    };

    // Drops the outline and the fine skinning of one unit while it is far from the camera.
    class UnitObject {
    public:
        static constexpr std::string_view outline_lightMode = "Vertex";

        void Update(Ref<IUnitObject> unitObject);
        void Destroy();

    private:
        void CollectData(Ref<Renderer> renderer);
        void ShowOutlines(bool shown) const;

        List<Ref<Renderer>> renderers;
        List<Shared<Material>> mtrls;
        // For each material, whether it came without an outline.
        List<bool> neverOutline;
        double timePoint = 0;
        Ref<SceneTransform> mainCamTransform;
    };
};

// Gives the camera of its object a culling distance for each of up to ten layers.
class CullingDistances : public Component {
public:
    // Scales the distances that were in force when it was enabled.
    void Refresh();

    SAVED int enabledAmount = 0;
    SAVED List<int> layers;
    SAVED List<float> distances;
    SAVED float cullingParam = 1;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    List<float> startDistances;
};

// Gives a skinned model a coarser mesh at a distance, when it is asked to.
class LODDistSwitcher : public Component {
public:
    void ComputeLODLevel();

    // The finest first.
    SAVED List<Shared<Mesh>> lodMeshes;
    // Ascending.
    SAVED List<float> lodDist;
    SAVED bool lodEnabled = true;
    SAVED Ref<SkinnedMeshRenderer> smr;
    SAVED int frameOffset = 0;
    SAVED int frameInterval = 10;
    SAVED bool isStarted = false;
};

}  // namespace kage
