#include "engine/animation/aim_solver.h"

#include "engine/core/engine.h"
#include "engine/core/roster.h"
#include "engine/core/scene_transform.h"

namespace kage {
namespace {

constexpr int kPasses = 4;
// Ahead of the particles and sounds that hang on the bones.
constexpr int kSolveOrder = -100;

Roster<AimSolver> gSolvers;

const FrameSystem kSolveAims(
    FramePhase::Effects, [] { gSolvers.ForEach("Solve", [](AimSolver& solver) { solver.Solve(); }); }, kSolveOrder);

bool IsSame(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

void AimSolver::Solve() {
    Straighten();
    if (target) aimPoint = target->Position();
    if (!aimed || weight <= 0) return;

    const Vector3 toPoint = aimPoint - aimed->Position();
    const Vector3 animated = aimed->TransformDirection(axis).Normalized() * toPoint.Magnitude();
    const Vector3 goal = aimed->Position() + Vector3::Slerp(animated, toPoint, weight);

    for (const AimBone& bone : bones) {
        if (bone.transform) mBends.Add({bone.transform, bone.transform->LocalRotation()});
    }
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int i = 0; i < bones.Count(); ++i) {
            const Ref<SceneTransform> bone = bones[i].transform;
            if (!bone) continue;
            // Each takes an even share of what is left, so the bend spreads along the chain.
            const float share = bones[i].weight / static_cast<float>(bones.Count() - i);
            const Quaternion turn =
                Quaternion::FromToRotation(aimed->TransformDirection(axis), goal - aimed->Position());
            bone->SetRotation(Quaternion::Slerp({}, turn, share) * bone->Rotation());
        }
    }
    for (Bend& bend : mBends) bend.after = bend.bone->LocalRotation();
}

// A bone that no clip has posed since would otherwise bend further with every frame.
void AimSolver::Straighten() {
    for (const Bend& bend : mBends) {
        if (bend.bone && IsSame(bend.bone->LocalRotation(), bend.after)) bend.bone->SetLocalRotation(bend.before);
    }
    mBends.Clear();
}

void AimSolver::OnEnabled() { gSolvers.Join(this); }

}  // namespace kage
