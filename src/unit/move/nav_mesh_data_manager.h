// The one place where the client asks the scene for the height of the ground, by rays straight down onto the layers
// "Default", "Ground" and "Build", and for walkability over the navigation mesh's areas "Walkable" and "FindPath".
#pragma once

#include <array>
#include <optional>

#include "base/list.h"
#include "base/math.h"
#include "engine/core/manager.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

namespace kage {

// Main thread only. The queries share one hit record, one hit buffer, one hit list and one path, so none is
// re-entrant and each result is gone after the next query.
class NavMeshDataManager : public Manager<NavMeshDataManager> {
public:
    static constexpr int kMostHits = 50;
    // For scripts.
    static constexpr int INALIDATE_HEIGHT = -10000;

    // Whether units are pulled to the ground: the scene is ready. Every write raises SceneApplayGravity.
    PROPERTY bool ApplyGravity() const { return mApplyGravity; }
    void SetApplyGravity(bool apply);

    // The hit under the point, from mRayHeight above it; outPoint is left alone on a miss.
    bool CheckRayPoint(Vector3 worldPoint, Vector3& outPoint);
    // The ground's height under the point, from upDistance metres above it; the point's own height on a miss.
    float GetGroundHeight(Vector3 worldPoint, float upDistance);
    // Tries from 0.5 m above, then from 200 m above. On a miss outWorldPos is the asked point.
    bool GetGroundHeight(Vector3 worldPoint, Vector3& outWorldPos);
    static float CheckGroudHeight(Vector3 worldPoint, float upDistance);
    // Every surface under the point, at most 50, in the order that the physics reports them (nearest first). The list
    // is this manager's own and is overwritten by the next call.
    const List<Vector3>& GetAllHitPointsByRay(Vector3 worldPoint);
    // Of stacked floors, the one nearest in height to the point, and reachable from currPoint when it is given.
    float GetClosestHeightByFoot(Vector3 worldPoint, std::optional<Vector3> currPoint = std::nullopt);
    // Of the surfaces under the target, the one nearest in height to the source.
    float GetAdjustHeight(Vector3 sourcePosition, Vector3 targetPosition);

    // A partial path counts.
    bool ValidPoint(Vector3 sourcePosition, Vector3 targetPosition);
    // Only a complete path that goes somewhere counts.
    bool ValidPointForAutoFight(Vector3 sourcePosition, Vector3 targetPosition);
    // The corners of a complete path, or none. Both ends are first drawn onto the mesh within sampleMaxDistance.
    // includeFindPath changes nothing: both areas are always allowed.
    List<Vector3> CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, bool includeFindPath);
    // The first surface under the target that a path from the source reaches, or the target itself and false.
    bool CanWalk(Vector3 sourcePosition, Vector3 targetPosition, Vector3& canWalkPos);
    // The same by complete paths only; the source itself and false when none.
    bool GetCanWalkPoint(Vector3 sourcePosition, Vector3 targetPosition, Vector3& destPosition);

    // The layers of the solid scenery that the rays meet: what a unit stands on, and what a leap arcs over.
    NO_SCRIPT static int GroundLayers();

    // Metres.
    float mRayHeight = 100;
    float mCheckDistance = 500;
    float sampleMaxDistance = 1;

private:
    static int WalkAreas();
    bool Down(Vector3 from, float length);
    NavPathStatus Plan(Vector3 from, Vector3 to);

    RayHit mRayHit;
    std::array<RayHit, kMostHits> mRayCastAll;
    List<Vector3> mRetPoints;
    bool mApplyGravity = false;
    NavPath mNavPath;
};

// Whether `point` lies on the navigation mesh: within 5 cm of it across and half a metre above or below. A route's
// end is drawn onto the mesh from half a metre off, so without the check across, a point on the pond's water by its
// rim would pass for walkable ground.
bool OnWalkableMesh(Vector3 point);

}  // namespace kage
