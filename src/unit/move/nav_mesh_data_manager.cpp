/*
 * Answers two questions about a world point: how high the ground is there, by casting rays
 * straight down on the ground layers, and whether the navigation mesh leads to it, by planning a
 * path. The queries share scratch members: single rays leave their hit in mRayHit, the multi-hit
 * cast refills mRayCastAll and mRetPoints, and plans refill mNavPath. A result read from these
 * holds only until the next query of its kind. Planning does not touch the hit list, so several
 * methods plan while they loop over it.
 */
#include "unit/move/nav_mesh_data_manager.h"

#include <limits>

#include "common/client_event_manager.h"
#include "engine/core/layers.h"
#include "unit/move/move_rules.h"

namespace kage {

int NavMeshDataManager::GroundLayers() {
    // Worked out on the first call and kept for the rest of the run.
    static const int mask = Layers::Mask({"Default", "Ground", "Build"});
    return mask;
}

int NavMeshDataManager::WalkAreas() {
    int mask = 0;
    for (const char* name : {"Walkable", "FindPath"}) {
        // A negative index means no such area and must not reach the shift. Areas 0 and 3, for
        // example, give 1 | 8 = 9.
        if (const int area = NavMesh::FindArea(name); area >= 0) mask |= 1 << area;
    }
    return mask;
}

void NavMeshDataManager::SetApplyGravity(bool apply) {
    // Stored before the event goes out, so a handler that reads the flag finds the new value;
    // without an event manager it still changes, unannounced.
    mApplyGravity = apply;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::SceneApplayGravity, apply);
    }
}

bool NavMeshDataManager::Down(Vector3 from, float length) {
    return Physics::Raycast({from, Vector3::Down()}, mRayHit, length, GroundLayers());
}

bool NavMeshDataManager::CheckRayPoint(Vector3 worldPoint, Vector3& outPoint) {
    // A miss leaves outPoint as the caller had it.
    if (!Down({worldPoint.x, worldPoint.y + mRayHeight, worldPoint.z}, mCheckDistance)) return false;
    outPoint = mRayHit.point;
    return true;
}

float NavMeshDataManager::GetGroundHeight(Vector3 worldPoint, float upDistance) {
    // A miss returns the point's own height, which the caller cannot tell from ground at that
    // level; MoveComponent::UploadPosition then sees a drop of 0 and starts no fall.
    if (!Down({worldPoint.x, worldPoint.y + upDistance, worldPoint.z}, mCheckDistance)) return worldPoint.y;
    return mRayHit.point.y;
}

bool NavMeshDataManager::GetGroundHeight(Vector3 worldPoint, Vector3& outWorldPos) {
    // The low start comes first so that a roof overhead is not taken for the ground; the high one
    // finds ground that lies above the point. For y = 10 the rays start at 10.5 and then 210.
    for (const float up : {0.5f, 200.0f}) {
        outWorldPos = {worldPoint.x, worldPoint.y + up, worldPoint.z};
        if (Down(outWorldPos, mCheckDistance)) {
            outWorldPos.y = mRayHit.point.y;
            return true;
        }
    }
    outWorldPos = worldPoint;
    return false;
}

float NavMeshDataManager::CheckGroudHeight(Vector3 worldPoint, float upDistance) {
    // A local hit keeps mRayHit untouched.
    RayHit hit;
    const Ray ray{{worldPoint.x, worldPoint.y + upDistance, worldPoint.z}, Vector3::Down()};
    return Physics::Raycast(ray, hit, 500, GroundLayers()) ? hit.point.y : worldPoint.y;
}

const List<Vector3>& NavMeshDataManager::GetAllHitPointsByRay(Vector3 worldPoint) {
    const Ray ray{{worldPoint.x, worldPoint.y + mRayHeight, worldPoint.z}, Vector3::Down()};
    const int count = Physics::RaycastInto(mRayCastAll, ray, mCheckDistance, GroundLayers());
    mRetPoints.Clear();
    // Only the first count entries belong to this cast, and they keep the order it gave them.
    for (int index = 0; index < count; ++index) mRetPoints.Add(mRayCastAll[index].point);
    return mRetPoints;
}

float NavMeshDataManager::GetClosestHeightByFoot(Vector3 worldPoint, std::optional<Vector3> currPoint) {
    // Reachability plans over the path object only, so the shared hit list stays as it is.
    const List<Vector3>& hits = GetAllHitPointsByRay(worldPoint);
    // A lone hit is returned without the reachability test, even when currPoint is given.
    if (hits.Count() == 1) return hits[0].y;
    float best = worldPoint.y;
    float bestDiff = std::numeric_limits<float>::max();
    for (const Vector3& hit : hits) {
        if (currPoint && !ValidPoint(*currPoint, hit)) continue;
        const float diff = std::abs(worldPoint.y - hit.y);
        // The strict comparison keeps the first of two equally near hits. With worldPoint.y = 5
        // and hits at 9, 4.5 and 0, the differences 4, 0.5 and 5 choose 4.5; with no hit accepted,
        // worldPoint.y stands.
        if (bestDiff > diff) {
            best = hit.y;
            bestDiff = diff;
        }
    }
    return best;
}

float NavMeshDataManager::GetAdjustHeight(Vector3 sourcePosition, Vector3 targetPosition) {
    const List<Vector3>& hits = GetAllHitPointsByRay(targetPosition);
    if (hits.Count() == 1) return hits[0].y;
    float best = targetPosition.y;
    float bestDiff = std::numeric_limits<float>::max();
    for (const Vector3& hit : hits) {
        // Measured from the source's height, not the target's, to stay on the mover's storey: from
        // y = 1, hits at 6 and 0.5 give 0.5.
        const float diff = std::abs(sourcePosition.y - hit.y);
        if (bestDiff > diff) {
            best = hit.y;
            bestDiff = diff;
        }
    }
    return best;
}

NavPathStatus NavMeshDataManager::Plan(Vector3 from, Vector3 to) {
    mNavPath.Clear();
    NavMesh::CalculatePath(from, to, WalkAreas(), mNavPath);
    return mNavPath.status;
}

bool NavMeshDataManager::ValidPoint(Vector3 sourcePosition, Vector3 targetPosition) {
    // Any status but Invalid passes, so the path need not be Complete.
    return Plan(sourcePosition, targetPosition) != NavPathStatus::Invalid;
}

bool NavMeshDataManager::ValidPointForAutoFight(Vector3 sourcePosition, Vector3 targetPosition) {
    // Stricter than ValidPoint: the path must be Complete and have at least two corners, hence a
    // stretch to walk.
    return Plan(sourcePosition, targetPosition) == NavPathStatus::Complete && mNavPath.corners.Count() > 1;
}

List<Vector3> NavMeshDataManager::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition,
                                                bool /*includeFindPath*/) {
    List<Vector3> corners;
    mNavPath.Clear();
    // Both ends are moved onto the mesh in place before planning; an empty list tells the caller
    // that no Complete path was found.
    NavMesh::SamplePosition(sourcePosition, sourcePosition, sampleMaxDistance);
    NavMesh::SamplePosition(targetPosition, targetPosition, sampleMaxDistance);
    if (Plan(sourcePosition, targetPosition) == NavPathStatus::Complete) corners = mNavPath.corners;
    return corners;
}

bool NavMeshDataManager::CanWalk(Vector3 sourcePosition, Vector3 targetPosition, Vector3& canWalkPos) {
    mNavPath.Clear();
    const List<Vector3>& hits = GetAllHitPointsByRay(targetPosition);
    for (const Vector3& hit : hits) {
        // Takes the first hit that passes in cast order, not the nearest in height.
        if (Plan(sourcePosition, hit) != NavPathStatus::Invalid) {
            canWalkPos = hit;
            return true;
        }
    }
    canWalkPos = targetPosition;
    return false;
}

bool NavMeshDataManager::GetCanWalkPoint(Vector3 sourcePosition, Vector3 targetPosition, Vector3& destPosition) {
    const List<Vector3>& hits = GetAllHitPointsByRay(targetPosition);
    for (const Vector3& hit : hits) {
        if (ValidPointForAutoFight(sourcePosition, hit)) {
            destPosition = hit;
            return true;
        }
    }
    // On failure the destination is the source itself, whereas CanWalk hands back the target.
    destPosition = sourcePosition;
    return false;
}

bool OnWalkableMesh(Vector3 point) {
    constexpr float kAcross = 0.05f, kUp = 0.5f;
    Vector3 nearest;
    // The sample searches 0.5 m in every direction, so the sideways distance is checked apart: a
    // point 0.4 m above the mesh passes, one 0.3 m beside its edge does not.
    return NavMesh::SamplePosition(point, nearest, kUp) && MoveRules::Horizontal(nearest, point) < kAcross;
}

}  // namespace kage
