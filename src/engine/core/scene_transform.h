// Where a scene object is, and its place in the hierarchy.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

// Every object has one. Adding a subclass replaces it, and references to the old one then name the new.
class SceneTransform : public Component {
public:
    SAVED Vector3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vector3 position);
    SAVED Quaternion LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    SAVED Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 scale);
    PROPERTY Vector3 LocalEulerAngles() const { return mLocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    PROPERTY Vector3 Position() const;
    void SetPosition(Vector3 position);
    PROPERTY Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    PROPERTY Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up to the root; exact unless a rotation lies between uneven ones.
    PROPERTY Vector3 WorldScale() const;

    PROPERTY Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetForward(Vector3 direction);
    PROPERTY Vector3 Right() const { return Rotation() * Vector3::Right(); }
    PROPERTY Vector3 Up() const { return Rotation() * Vector3::Up(); }

    PROPERTY const Matrix4x4& LocalToWorld() const;
    PROPERTY Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    // Differs from its last reading whenever the transform, or one above it, has changed since.
    NO_SCRIPT uint32_t Version() const;
    // Raised by the first change after each reading of Version. It is raised mid-change, so only take note.
    NO_SCRIPT Event<void()> Moved;
    // Grows at the first change, after each reading of Version, of a transform that reports its moves, and at each
    // such transform's own change of shape. While it stays, every such transform last read is as it was.
    NO_SCRIPT static uint64_t ReportedMoves();

    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint(point); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(Rotation()) * direction; }

    // Along and about its own axes, unless `inWorld`.
    void Translate(Vector3 offset, bool inWorld = false);
    void Rotate(Vector3 degrees, bool inWorld = false);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 point, Vector3 up = Vector3::Up());

    PROPERTY Ref<SceneTransform> Parent() const { return mParent; }
    // Becomes the last child. A parent that lies below this transform, or that is being destroyed, is refused.
    void SetParent(Ref<SceneTransform> parent, bool keepWorldPose = true);
    PROPERTY Ref<SceneTransform> Root() const;
    // True also of itself.
    bool IsChildOf(Ref<SceneTransform> ancestor) const;

    PROPERTY int ChildCount() const { return mChildren.Count(); }
    Ref<SceneTransform> GetChild(int index) const { return mChildren[index]; }
    List<Ref<SceneTransform>> Children() const { return {mChildren.begin(), mChildren.end()}; }
    // The descendant at a path of names such as "Top/Title", active or not. It searches no deeper than the path says.
    Ref<SceneTransform> Find(std::string_view path) const;

    PROPERTY int SiblingIndex() const;
    // An index outside the siblings means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

protected:
    // Moves it without calling OnLocalPositionSet, for a subclass that works its position out from something else.
    void StoreLocalPosition(Vector3 position);
    // For a subclass whose moves those who draw it must hear of.
    void ReportMoves() { mReportsMoves = true; }
    static void NoteReportedMove();

private:
    friend class SceneObject;

    virtual void OnLocalPositionSet() {}
    // After a change of parent, and after it has replaced a plain transform. It runs on inactive objects too.
    virtual void OnAttached(bool /*keptWorldPose*/) {}

    void TakePlaceOf(SceneTransform& old);
    void Link(SceneTransform* parent);
    void Invalidate();
    void Refresh() const;

    Vector3 mLocalPosition{};
    Quaternion mLocalRotation{};
    Vector3 mLocalScale{1, 1, 1};
    SceneTransform* mParent = nullptr;
    List<SceneTransform*> mChildren;

    // The world pose, worked out when it is asked for. All that lies below a stale transform is stale.
    mutable Matrix4x4 mLocalToWorld{};
    mutable Quaternion mWorldRotation{};
    mutable uint32_t mVersion = 0;
    mutable bool mStale = true;
    bool mReportsMoves = false;
};

}  // namespace kage
