// The base of every component that cameras draw.
#pragma once

#include <optional>

#include "base/delegate.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kage {

// Where a camera is, for geometry that turns to face it.
struct NO_SCRIPT Viewpoint {
    Vector3 position{};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    bool orthographic = false;

    // The direction in which it sees `point`; not of unit length.
    Vector3 Towards(Vector3 point) const { return orthographic ? forward : point - position; }
};

// Material i draws sub-mesh i; materials beyond the last sub-mesh draw that one again.
class Renderer : public Component {
public:
    // As they are, and so perhaps shared with other renderers.
    SAVED const List<Shared<Material>>& SharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(List<Shared<Material>> materials) { mMaterials = std::move(materials); }
    PROPERTY Shared<Material> SharedMaterial() const { return mMaterials.Get(0); }
    void SetSharedMaterial(Shared<Material> material);

    // These first replace each material with a copy that is this renderer's alone, unless it is one already.
    List<Shared<Material>> OwnMaterials();
    Shared<Material> OwnMaterial();

    // Values that hold over those of the materials, without copying them.
    const ShaderValues& GetPropertyBlock() const { return mBlock; }
    void SetPropertyBlock(const ShaderValues& block) { mBlock = block; }

    // Whether a camera drew it in this frame or the last.
    PROPERTY bool IsVisible() const;
    PROPERTY Bounds WorldBounds() { return ComputeBounds().value_or(Bounds{}); }
    // The renderers that are enabled now, in no particular order.
    NO_SCRIPT static const List<Renderer*>& AllEnabled();

    // Among transparent things, and among opaque ones, a higher order draws later whatever its queue.
    SAVED int sortingOrder = 0;
    SAVED bool castShadows = true;
    SAVED bool receiveShadows = true;
    // Into Environment::lightmaps, or -1.
    SAVED int lightmapIndex = -1;
    SAVED Vector4 lightmapScaleOffset{1, 1, 0, 0};

    // Camera::Current() has found it in view and is about to draw. Other cameras may be rendered from here.
    Event<void()> willBeDrawn;

protected:
    struct Geometry {
        Mesh* mesh = nullptr;
        Matrix4x4 toWorld{};
        // For each bone, from the mesh's space to the world; they take the place of `toWorld`.
        std::span<const Matrix4x4> bones;
        int bonesPerVertex = 4;
    };

    // An override calls these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class CameraPass;
    friend class DrawList;

    // In the world; nothing when there is nothing to draw.
    virtual std::optional<Bounds> ComputeBounds() = 0;
    // Good until the next call.
    virtual Geometry BuildGeometry(const Viewpoint& viewpoint) = 0;

    void MakeOwn(Shared<Material>& material);

    List<Shared<Material>> mMaterials;
    List<std::weak_ptr<Material>> mOwnMaterials;
    ShaderValues mBlock;
    std::optional<int> mFrameLastSeen;
    // Its place among the enabled renderers.
    int mSlot = -1;
};

}  // namespace kage
