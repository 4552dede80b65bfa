/*
 * Walks agents along paths from NavMesh. SetDestination stores the corners and which one comes
 * next; in each Update phase Advance moves every agent in the roster towards that corner, sets it
 * on the ground and turns it the way it went.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/roster.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"

namespace kage {
namespace {

// How far from the agent the mesh is looked for.
constexpr float kMeshReach = 1;

Roster<NavMeshAgent> gAgents;

const FrameSystem kStepAgents(FramePhase::Update, [] {
    gAgents.ForEach("Advance", [](NavMeshAgent& agent) { agent.Advance(Time::Delta()); });
});

}  // namespace

bool NavMeshAgent::SetDestination(Vector3 destination) {
    if (!IsActiveAndEnabled()) return false;
    Vector3 start = Transform()->Position();
    const float reach = kMeshReach + std::max(radius, height);
    // Pulls both ends onto the mesh from further off than CalculatePath allows. An end with no
    // mesh in reach stays as it was, and CalculatePath judges it.
    NavMesh::SamplePosition(start, start, reach, areaMask);
    NavMesh::SamplePosition(destination, destination, reach, areaMask);
    const bool found = NavMesh::CalculatePath(start, destination, areaMask, mPath);
    // Corner 0 is the start, so the agent makes for corner 1, or for 0 if that is the only one.
    mNextCorner = std::min(1, mPath.corners.Count() - 1);
    return found;
}

List<Vector3> NavMeshAgent::CornersAhead() const {
    List<Vector3> ahead;
    for (int index = mNextCorner; index < mPath.corners.Count(); ++index) ahead.Add(mPath.corners[index]);
    return ahead;
}

void NavMeshAgent::SetCornersAhead(const List<Vector3>& corners) {
    mPath.corners = corners;
    // These corners all lie ahead, with no start among them, so none is skipped.
    mNextCorner = 0;
}

void NavMeshAgent::Advance(float seconds) {
    if (isStopped || !HasPath()) return;
    SceneTransform& transform = *Transform();
    const Vector3 start = transform.Position();
    Vector3 position = start;
    // One step may pass several corners. With a stride of 1.5 and corners 1 and then 2 apart, it
    // takes the first, has 0.5 left and goes a quarter of the way to the second. The stride then
    // turns negative, which ends the loop.
    for (float stride = speed * seconds; stride > 0 && HasPath();) {
        const Vector3 corner = mPath.corners[mNextCorner];
        // Measured on the flat, so slopes do not slow the agent.
        const float distance = Vector2::Distance(position.XZ(), corner.XZ());
        if (distance > stride) {
            position = Vector3::Lerp(position, corner, stride / distance);
        } else {
            position = corner;
            ++mNextCorner;
        }
        stride -= distance;
    }

    // Between two corners the ground may rise and fall.
    Vector3 ground;
    // Looks around the height at which the step began. Only the height is taken over; if no ground
    // is found, the one between the corners stays.
    if (NavMesh::SamplePosition({position.x, start.y, position.z}, ground, kMeshReach, areaMask)) position.y = ground.y;
    transform.SetPosition(position);

    const Vector3 heading{position.x - start.x, 0, position.z - start.z};
    // Without movement on the flat there is no direction to face, so the rotation is kept.
    if (heading == Vector3::Zero()) return;
    transform.SetRotation(
        Quaternion::RotateTowards(transform.Rotation(), Quaternion::LookRotation(heading), angularSpeed * seconds));
}

void NavMeshAgent::OnEnabled() { gAgents.Join(this); }

}  // namespace kage
