/*
 * Holds a local position, rotation and scale for each node, and works out the world matrix and
 * rotation only when they are read. Setters write local values, after converting world ones
 * through the parent, and Invalidate then marks the node and its descendants stale. Refresh brings
 * a stale node up to date, its ancestors first. Both rest on one rule: everything below a stale
 * node is stale too. Changes of parent go through SetParent, which checks them and keeps the world
 * pose if asked, and Link, which edits the child lists.
 */
#include "engine/core/scene_transform.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/scene_object.h"

namespace kage {
namespace {

// Shared by all transforms. Invalidate adds one when a reporting transform turns stale, so several
// sets with no read between them count once.
uint64_t gReportedMoves = 0;

// Undoes a scale; an axis that was flattened stays flat.
Vector3 Unscale(Vector3 value, Vector3 scale) {
    // Dividing by a flat axis would give infinity or NaN. With value (6, 4, 5) and scale (2, 0, 1)
    // the result is (3, 0, 5).
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

void SceneTransform::SetLocalPosition(Vector3 position) {
    StoreLocalPosition(position);
    OnLocalPositionSet();
}

// Skips OnLocalPositionSet, for SetParent, which restates the position under a new parent and
// reports through OnAttached.
void SceneTransform::StoreLocalPosition(Vector3 position) {
    mLocalPosition = position;
    Invalidate();
}

void SceneTransform::SetLocalRotation(Quaternion rotation) {
    // Keeps rounding errors from building up over repeated products, as in Rotate.
    mLocalRotation = rotation.Normalized();
    Invalidate();
}

void SceneTransform::SetLocalScale(Vector3 scale) {
    const auto flat = [](Vector3 s) { return s.x == 0 || s.y == 0 || s.z == 0; };
    // Only a turn to or from flat counts: (1, 1, 1) to (2, 2, 2) notes nothing, (1, 1, 1) to (1,
    // 0, 1) does.
    if (flat(std::exchange(mLocalScale, scale)) != flat(scale)) SceneObject::NoteHierarchyChange();
    Invalidate();
}

Vector3 SceneTransform::Position() const { return mParent ? mParent->TransformPoint(mLocalPosition) : mLocalPosition; }

void SceneTransform::SetPosition(Vector3 position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

Quaternion SceneTransform::Rotation() const {
    Refresh();
    return mWorldRotation;
}

void SceneTransform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(mParent ? Quaternion::Inverse(mParent->Rotation()) * rotation : rotation);
}

Vector3 SceneTransform::WorldScale() const {
    // Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), a child
    // turned by 90 degrees still reports 2 on x.
    return mParent ? Vector3::Scale(mParent->WorldScale(), mLocalScale) : mLocalScale;
}

void SceneTransform::SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

const Matrix4x4& SceneTransform::LocalToWorld() const {
    Refresh();
    return mLocalToWorld;
}

uint32_t SceneTransform::Version() const {
    // Refreshing first counts a pending change. Any number of changes between two reads raise the
    // version by one.
    Refresh();
    return mVersion;
}

Vector3 SceneTransform::InverseTransformPoint(Vector3 point) const {
    // Ancestors are undone first, from the root down, then this node's position, rotation and
    // scale. At position (1, 0, 0) with scale 2 and no rotation, (5, 0, 0) becomes (2, 0, 0).
    if (mParent) point = mParent->InverseTransformPoint(point);
    return Unscale(Quaternion::Inverse(mLocalRotation) * (point - mLocalPosition), mLocalScale);
}

void SceneTransform::Translate(Vector3 offset, bool inWorld) {
    SetPosition(Position() + (inWorld ? offset : TransformDirection(offset)));
}

void SceneTransform::Rotate(Vector3 degrees, bool inWorld) {
    const Quaternion turn = Quaternion::Euler(degrees);
    if (inWorld) {
        // A turn about the world's axes goes on the left, one about the node's own axes on the
        // right.
        SetRotation(turn * Rotation());
    } else {
        SetLocalRotation(mLocalRotation * turn);
    }
}

void SceneTransform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void SceneTransform::LookAt(Vector3 point, Vector3 up) {
    // From its own position there is no direction to look in, so the rotation stays.
    if (point != Position()) SetRotation(Quaternion::LookRotation(point - Position(), up));
}

void SceneTransform::SetParent(Ref<SceneTransform> parent, bool keepWorldPose) {
    SceneObject& object = *Object();
    // The destruction step of an ancestor may still give an object another parent, and so save it.
    const bool mayBeSaved = parent && mParent && mParent->Object()->mDestroyed;
    if (parent == mParent || (object.mDestroyed && !mayBeSaved)) return;
    // IsChildOf counts a transform as its own child, so this also refuses itself as parent. A
    // cycle would make Root and Refresh recurse without end.
    if (parent && (parent->IsChildOf(this) || parent->Object()->mDestroyed)) {
        Log::Error("{} cannot be put under {}", object.Name(), parent->Object()->Name());
        return;
    }

    // The world pose must be read before Link, as afterwards it would be computed through the new
    // parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const Ref<SceneObject> oldParent = mParent ? mParent->Object() : nullptr;
    // Only a root's home counts, so a node about to become a root takes it from the old root while
    // that can still be reached.
    if (!parent) object.mHome = Root()->Object()->mHome;
    Link(parent.Get());
    if (keepWorldPose) {
        StoreLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
        SetRotation(rotation);
        // Under a parent of world scale 2, a world scale of 3 becomes 1.5. An axis the parent
        // flattens becomes 0.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    OnAttached(keepWorldPose);
    object.OnMovedFrom(oldParent);
}

Ref<SceneTransform> SceneTransform::Root() const { return mParent ? mParent->Root() : Transform(); }

bool SceneTransform::IsChildOf(Ref<SceneTransform> ancestor) const {
    return ancestor == this || (mParent && mParent->IsChildOf(ancestor));
}

Ref<SceneTransform> SceneTransform::Find(std::string_view path) const {
    if (path.empty()) return Transform();
    // Without a slash, find gives npos, which is cut to the length: "hand" leaves an empty rest,
    // and the matching child itself is the result.
    const size_t slash = std::min(path.find('/'), path.size());
    const std::string_view rest = path.substr(std::min(slash + 1, path.size()));
    for (const SceneTransform* child : mChildren) {
        if (child->Object()->Name() != path.substr(0, slash)) continue;
        // Siblings may share a name, so when the rest is not found under one, the search goes on
        // to the next.
        if (const Ref<SceneTransform> found = child->Find(rest)) return found;
    }
    return nullptr;
}

int SceneTransform::SiblingIndex() const {
    return mParent ? mParent->mChildren.FindIndex([this](const SceneTransform* child) { return child == this; }) : 0;
}

void SceneTransform::SetSiblingIndex(int index) {
    if (!mParent) return;
    List<SceneTransform*>& siblings = mParent->mChildren;
    // Any index out of range, negative ones included, means the last place.
    if (!siblings.HasIndex(index)) index = siblings.Count() - 1;
    if (siblings[index] == this) return;
    // Removing first makes `index` the final place: moving A to 2 in A, B, C gives B, C, then B,
    // C, A.
    siblings.Remove(this);
    siblings.Insert(index, this);
    SceneObject::NoteHierarchyChange();
    mParent->Object()->NotifyChildrenChanged();
}

void SceneTransform::TakePlaceOf(SceneTransform& old) {
    TakeIdentityOf(old);
    mLocalPosition = old.mLocalPosition;
    mLocalRotation = old.mLocalRotation;
    mLocalScale = old.mLocalScale;
    mVersion = old.mVersion;
    Moved = old.Moved;
    Moved();
    // Replaces the old entry where it stands, which keeps the sibling order. SiblingIndex needs
    // old.mParent, so this comes before the parent is taken away.
    if (old.mParent) old.mParent->mChildren[old.SiblingIndex()] = this;
    mParent = std::exchange(old.mParent, nullptr);
    mChildren = std::exchange(old.mChildren, {});
    for (SceneTransform* child : mChildren) {
        child->mParent = this;
        child->Invalidate();
    }
}

void SceneTransform::Link(SceneTransform* parent) {
    if (mParent) mParent->mChildren.Remove(this);
    mParent = parent;
    if (mParent) mParent->mChildren.Add(this);
    SceneObject::NoteHierarchyChange();
    Invalidate();
}

uint64_t SceneTransform::ReportedMoves() { return gReportedMoves; }

void SceneTransform::NoteReportedMove() { ++gReportedMoves; }

void SceneTransform::Invalidate() {
    // What is below a stale node is stale already, so repeated sets without a read walk the tree
    // only once.
    if (std::exchange(mStale, true)) return;
    if (mReportsMoves) NoteReportedMove();
    if (Moved) Moved();
    for (SceneTransform* child : mChildren) child->Invalidate();
}

void SceneTransform::Refresh() const {
    if (!mStale) return;
    mLocalToWorld = Matrix4x4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
    mWorldRotation = mLocalRotation;
    if (mParent) {
        // LocalToWorld refreshes the parent, which is why its mWorldRotation can be read directly
        // on the next line; the order matters.
        mLocalToWorld = mParent->LocalToWorld() * mLocalToWorld;
        mWorldRotation = mParent->mWorldRotation * mLocalRotation;
    }
    ++mVersion;
    mStale = false;
}

}  // namespace kage
