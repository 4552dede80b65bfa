// The shapes that rays hit and that characters and bodies run into.
#pragma once

#include <memory>

#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class Mesh;
struct ColliderBody;
struct ColliderShape;

// It is part of the world while it is active and enabled. Queries always see it where its transform is now.
class Collider : public Component {
public:
    ~Collider() override;

    // The box along the world's axes that holds it, enabled or not.
    PROPERTY Bounds WorldBounds() const;
    NO_SCRIPT virtual ColliderShape Shape() const = 0;

    // A trigger stops nothing. It only reports the bodies and characters that overlap it.
    SAVED bool isTrigger = false;

protected:
    Collider();

    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        MarkStale();
    }

    void OnEnabled() override;

private:
    friend class CollisionWorld;

    void OnDisabled() override;

    void MarkStale();

    std::unique_ptr<ColliderBody> mBody;
};

class BoxCollider final : public Collider {
public:
    SAVED Vector3 Center() const { return mCenter; }
    void SetCenter(Vector3 center) { Change(mCenter, center); }
    SAVED Vector3 Size() const { return mSize; }
    void SetSize(Vector3 size) { Change(mSize, size); }

    NO_SCRIPT ColliderShape Shape() const override;

private:
    Vector3 mCenter;
    Vector3 mSize{1, 1, 1};
};

// Under an uneven scale it takes the largest.
class SphereCollider final : public Collider {
public:
    SAVED Vector3 Center() const { return mCenter; }
    void SetCenter(Vector3 center) { Change(mCenter, center); }
    SAVED float Radius() const { return mRadius; }
    void SetRadius(float radius) { Change(mRadius, radius); }

    NO_SCRIPT ColliderShape Shape() const override;

private:
    Vector3 mCenter;
    float mRadius = 0.5f;
};

// What a CapsuleCollider and a CharacterController have in common. It lies along y, and its height includes the caps.
class Capsule : public Collider {
public:
    SAVED Vector3 Center() const { return mCenter; }
    void SetCenter(Vector3 center) { Change(mCenter, center); }
    SAVED float Radius() const { return mRadius; }
    void SetRadius(float radius) { Change(mRadius, radius); }
    SAVED float Height() const { return mHeight; }
    void SetHeight(float height) { Change(mHeight, height); }

    NO_SCRIPT ColliderShape Shape() const override;

protected:
    Capsule() = default;

private:
    Vector3 mCenter;
    float mRadius = 0.5f;
    float mHeight = 2;
};

class CapsuleCollider final : public Capsule {};

// A surface with no inside. Rays pass through its triangles from behind.
class MeshCollider final : public Collider {
public:
    SAVED Shared<Mesh> SharedMesh() const { return mMesh; }
    void SetSharedMesh(Shared<Mesh> mesh) { Change(mMesh, std::move(mesh)); }

    NO_SCRIPT ColliderShape Shape() const override;

private:
    Shared<Mesh> mMesh;
};

}  // namespace kage
