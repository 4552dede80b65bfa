// Draws the particles of the ParticleSystem on its object, all in one mesh.
#pragma once

#include "engine/render/renderer.h"

namespace kage {

class ParticleSystem;

enum class ParticleLook {
    // A square that faces the camera.
    Billboard,
    // A streak that trails behind the particle, along its velocity.
    Stretched,
    // A square that lies flat, as on the ground.
    Horizontal,
    // A square that stands upright and turns to the camera.
    Vertical,
    // A copy of the mesh, which the particle's rotation turns about y.
    Mesh,
};

class ParticleRenderer final : public Renderer {
public:
    SAVED ParticleLook look = ParticleLook::Billboard;
    SAVED Shared<Mesh> mesh;
    // A streak is size * lengthScale + speed * velocityScale long.
    SAVED float lengthScale = 2;
    SAVED float velocityScale = 0;
    // The texture as a sheet of frames, which a particle plays in reading order `sheetCycles` times in its life.
    SAVED int sheetColumns = 1;
    SAVED int sheetRows = 1;
    SAVED float sheetCycles = 1;

private:
    struct Placed;

    std::optional<Bounds> ComputeBounds() override;
    Geometry BuildGeometry(const Viewpoint& viewpoint) override;

    template <class Visit>
    void ForEachParticle(Visit visit) const;
    float StreakLength(const Placed& particle) const;
    Rect FrameAt(float progress) const;
    void AddSquare(const Placed& particle, Color color, const Viewpoint& viewpoint);
    void AddMeshCopy(const Placed& particle, Color color, Quaternion orientation);

    Mesh mMesh;
};

}  // namespace kage
