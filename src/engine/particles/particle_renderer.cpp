/*
 * Rebuilds one mesh from the live particles whenever geometry is asked for. ForEachParticle brings
 * each particle into world space with its size and colour of the moment, and both ComputeBounds
 * and BuildGeometry go through it, so they agree on where things are. BuildGeometry clears mMesh,
 * lets AddSquare or AddMeshCopy append to it, and returns a pointer to it, so the result holds
 * only until the next build.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"

namespace kage {

// A particle as it now stands in the world.
struct ParticleRenderer::Placed {
    Vector3 position;
    Vector3 velocity;
    float size;
    float rotation;
    float progress;
};

template <class Visit>
void ParticleRenderer::ForEachParticle(Visit visit) const {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    // Without a system or particles `visit` is never called, which leaves the bounds unset and the
    // mesh empty.
    if (!system || system->ParticleCount() == 0) return;
    const Matrix4x4 toWorld = system->SpaceToWorld();
    const float scale = system->SizeScale();
    const ParticleLife& life = system->overLifetime;
    for (const Particle& particle : system->Particles()) {
        const float progress = particle.Progress();
        const float growth = life.size.keys.IsEmpty() ? 1 : life.size.Evaluate(progress);
        // The lifetime velocity is added here because the simulation applies it to positions only
        // and never stores it in the particle.
        visit(
            Placed{toWorld.MultiplyPoint(particle.position), toWorld.MultiplyVector(particle.velocity + life.velocity),
                   particle.size * growth * scale, particle.rotation, progress},
            particle.color * life.color.Evaluate(progress));
    }
}

float ParticleRenderer::StreakLength(const Placed& particle) const {
    return particle.size * lengthScale + particle.velocity.Magnitude() * velocityScale;
}

std::optional<Bounds> ParticleRenderer::ComputeBounds() {
    const Shared<Mesh> shape = look == ParticleLook::Mesh ? mesh : Mesh::Quad();
    if (!shape) return std::nullopt;
    // The farthest that any point of the shape can be from its origin at size 1, so it holds for
    // every rotation.
    const float radius = shape->bounds.center.Magnitude() + shape->bounds.extents.Magnitude();

    std::optional<Bounds> bounds;
    float reach = 0;
    ForEachParticle([&](const Placed& particle, Color) {
        if (!bounds) bounds = Bounds{particle.position, {}};
        bounds->Encapsulate(particle.position);
        const float streak = look == ParticleLook::Stretched ? std::abs(StreakLength(particle)) : 0;
        // One reach, the largest, serves for all particles. Sizes may be negative, hence the
        // absolute values.
        reach = std::max(reach, std::abs(particle.size) * radius + streak);
    });
    if (bounds) bounds->extents += Vector3::One() * reach;
    return bounds;
}

Rect ParticleRenderer::FrameAt(float progress) const {
    const auto columns = static_cast<float>(std::max(sheetColumns, 1)),
               rows = static_cast<float>(std::max(sheetRows, 1));
    const float frame = std::floor(Math::Repeat(progress * sheetCycles, 1) * columns * rows);
    const float row = std::floor(frame / columns);
    return {(frame - row * columns) / columns, 1 - (row + 1) / rows, 1 / columns, 1 / rows};
}

void ParticleRenderer::AddSquare(const Placed& particle, Color color, const Viewpoint& viewpoint) {
    Vector3 center = particle.position, right = viewpoint.right, up = viewpoint.up;
    if (look == ParticleLook::Horizontal) {
        right = Vector3::Right();
        up = Vector3::Forward();
    } else if (look == ParticleLook::Vertical) {
        // Drops the vertical part of the camera's right, so that the square turns with the camera
        // but never leans.
        right = Vector3::ProjectOnPlane(right, Vector3::Up()).Normalized();
        up = Vector3::Up();
    }

    Vector3 across, along;
    if (look == ParticleLook::Stretched) {
        // The head is the left edge of the texture.
        const Vector3 backwards = -particle.velocity.Normalized();
        across = backwards * StreakLength(particle);
        // At right angles to both the line of sight and the streak, which shows the streak's full
        // width to the camera.
        along = Vector3::Cross(viewpoint.Towards(center), backwards).Normalized() * particle.size;
        // Moves the middle back by half the length, so that the edge where corner.x is 0 stays on
        // the particle.
        center += across / 2;
    } else {
        const float radians = particle.rotation * Math::kDegToRad;
        const float sine = std::sin(radians) * particle.size, cosine = std::cos(radians) * particle.size;
        across = right * cosine - up * sine;
        along = right * sine + up * cosine;
    }

    const Rect frame = FrameAt(particle.progress);
    // Must come before the corners are added, while the count is still the index of the first of
    // them.
    mMesh.AddQuadIndices(mMesh.vertices.Count());
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        mMesh.vertices.Add(center + across * (corner.x - 0.5f) + along * (corner.y - 0.5f));
        mMesh.uv.Add(frame.Min() + Vector2::Scale(corner, frame.Size()));
        mMesh.colors.Add(color);
    }
}

// Needs `mesh` to be set, which BuildGeometry checks.
void ParticleRenderer::AddMeshCopy(const Placed& particle, Color color, Quaternion orientation) {
    const Quaternion turn = orientation * Quaternion::AngleAxis(particle.rotation, Vector3::Up());
    const Rect frame = FrameAt(particle.progress);
    const int first = mMesh.vertices.Count();
    for (int index = 0; index < mesh->vertices.Count(); ++index) {
        mMesh.vertices.Add(particle.position + turn * mesh->vertices[index] * particle.size);
        mMesh.normals.Add(turn * mesh->normals.Get(index, Vector3::Up()));
        mMesh.uv.Add(frame.Min() + Vector2::Scale(mesh->uv.Get(index), frame.Size()));
        mMesh.colors.Add(color * mesh->colors.Get(index, Color::White()));
    }
    for (const SubMesh& subMesh : mesh->subMeshes) {
        // All parts of the mesh end up in sub-mesh 0. Indices shift by the vertices already there:
        // the third copy of a mesh with 24 vertices starts at 48.
        for (const uint32_t index : subMesh.indices) mMesh.subMeshes[0].indices.Add(first + index);
    }
}

Renderer::Geometry ParticleRenderer::BuildGeometry(const Viewpoint& viewpoint) {
    mMesh.Clear();
    if (look != ParticleLook::Mesh) {
        ForEachParticle([&](const Placed& particle, Color color) { AddSquare(particle, color, viewpoint); });
    } else if (mesh) {
        const Quaternion orientation = Transform()->Rotation();
        ForEachParticle([&](const Placed& particle, Color color) { AddMeshCopy(particle, color, orientation); });
    }
    return {&mMesh};
}

}  // namespace kage
