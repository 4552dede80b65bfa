// Ribbons that face the camera: along given points, or behind a moving object.
#pragma once

#include "base/curve.h"
#include "engine/render/renderer.h"

namespace kage {

class FrameSystem;

// The curve, the gradient and the texture's u all run from 0 at the first point to 1 at the last, by distance.
class RibbonRenderer : public Renderer {
public:
    // In world units, whatever the transform's scale.
    SAVED float width = 1;
    // Multiplies the width, if it has keys.
    SAVED AnimationCurve widthCurve;
    SAVED Gradient colors;

private:
    // Appends the points, in the world.
    virtual void CollectPoints(List<Vector3>& points) const = 0;

    std::optional<Bounds> ComputeBounds() override;
    Geometry BuildGeometry(const Viewpoint& viewpoint) override;
    // False if there are too few to draw.
    bool RefreshPoints();
    float WidthAt(float along) const;

    List<Vector3> mPoints;
    Mesh mMesh;
};

class LineRenderer final : public RibbonRenderer {
public:
    SAVED List<Vector3> positions;
    // Otherwise the positions are local to the transform.
    SAVED bool useWorldSpace = true;

private:
    void CollectPoints(List<Vector3>& points) const override;
};

// Its first point is the object itself. It forgets its trail when it is disabled.
class TrailRenderer final : public RibbonRenderer {
public:
    // Call it after moving the object by a jump, or the trail streaks across the gap.
    void Clear() { mMarks.Clear(); }
    PROPERTY int PointCount() const { return mMarks.Count(); }

    // How long the trail lingers, in seconds of game time.
    SAVED float time = 1;
    SAVED float minVertexDistance = 0.1f;
    SAVED bool emitting = true;

private:
    struct Mark {
        Vector3 position;
        double time;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void CollectPoints(List<Vector3>& points) const override;
    void Follow();

    static const FrameSystem sFollowAll;

    // Oldest first.
    List<Mark> mMarks;
};

}  // namespace kage
