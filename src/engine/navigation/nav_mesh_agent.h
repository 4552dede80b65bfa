// Walks its object along paths of the navigation mesh.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/navigation/nav_mesh.h"

namespace kage {

// It moves the object only while it has a path, and forgets the path when it is disabled. Agents pass through one
// another.
class NavMeshAgent final : public Component {
public:
    // Finds the path at once, to the nearest point that it can reach. False, and no path, if either end is off the
    // mesh.
    bool SetDestination(Vector3 destination);
    void ResetPath() { mPath.Clear(); }
    // Until it arrives, and also while it is stopped.
    PROPERTY bool HasPath() const { return mPath.corners.HasIndex(mNextCorner); }
    // The corners still ahead, from the one that it walks to, to the end.
    List<Vector3> CornersAhead() const;
    // Walks on by these corners in place of those ahead, as a path that the game bends round what the mesh does not
    // hold, such as bodies that stand on it; none ends the path.
    void SetCornersAhead(const List<Vector3>& corners);

    NO_SCRIPT void Advance(float seconds);

    // Metres and degrees a second.
    SAVED float speed = 3.5f;
    SAVED float angularSpeed = 360;
    // The mesh is baked for one size of agent, so these only widen the search for the ends of a path.
    SAVED float radius = 0.5f;
    SAVED float height = 2;
    SAVED int areaMask = NavMesh::kAllAreas;
    // Holds it where it is, with its path.
    bool isStopped = false;

private:
    void OnEnabled() override;
    void OnDisabled() override { ResetPath(); }

    NavPath mPath;
    int mNextCorner = 0;
};

}  // namespace kage
