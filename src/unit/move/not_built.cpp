#include "base/not_built.h"

#include "unit/move/dynamic_walkable_manager.h"
#include "unit/move/fly_component.h"
#include "unit/move/hang_component.h"
#include "unit/move/jump_pointer_renderer.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/move/point.h"
#include "unit/move/walkable_data_manager.h"

namespace kage {

float JumpPointerRenderer::GetDistance() const {
    NOT_BUILT();
    return 0;
}

bool Point::IsPathPoint() const {
    NOT_BUILT();
    return false;
}

Shared<Point> PointPool::GetPoint() {
    NOT_BUILT();
    return MakeShared<Point>(0, 0);
}

void NavMeshDataManager::SetApplyGravity(bool) { NOT_BUILT(); }

void WalkableDataManager::Destroy() { NOT_BUILT(); }

void DynamicWalkableManager::Clear() { NOT_BUILT(); }

float NavMeshDataManager::GetGroundHeight(Vector3 worldPoint, float) {
    NOT_BUILT();
    return worldPoint.y;
}

void MoveComponent::Initialize() { NOT_BUILT(); }
void MoveComponent::UpdateMove() { NOT_BUILT(); }
void MoveComponent::Clear() { NOT_BUILT(); }

void FlyComponent::Initialize() { NOT_BUILT(); }
void FlyComponent::UpdateFly() { NOT_BUILT(); }
void FlyComponent::Clear() { NOT_BUILT(); }

void HangComponent::Initialize() { NOT_BUILT(); }
void HangComponent::Clear() { NOT_BUILT(); }
void HangComponent::StartHang() { NOT_BUILT(); }
void HangComponent::StopHang() { NOT_BUILT(); }

bool NavMeshDataManager::ApplyGravity() const {
    NOT_BUILT();
    return false;
}

void MoveComponent::Move(Vector3, float, bool, bool) { NOT_BUILT(); }

void MoveComponent::ClearPath(bool) { NOT_BUILT(); }

void MoveComponent::SetStepOffset(float) { NOT_BUILT(); }

void MoveComponent::PustMotion(int, float, Vector3, float, float) { NOT_BUILT(); }

void MoveComponent::StopJump() { NOT_BUILT(); }

void MoveComponent::OtherJump(Vector3, float, float) { NOT_BUILT(); }

void MoveComponent::SetOtherJumpTo(Vector3) { NOT_BUILT(); }

void MoveComponent::SetFindPathMove(Vector3, float, bool, bool, bool) { NOT_BUILT(); }

void MoveComponent::StopAutoMove(bool, bool) { NOT_BUILT(); }

void MoveComponent::StopAutoMoveAndClearData(bool, bool) { NOT_BUILT(); }

void MoveComponent::StopAutoMoveDead() { NOT_BUILT(); }

void FlyComponent::StartFly(Vector3, float) { NOT_BUILT(); }

void FlyComponent::StopFly() { NOT_BUILT(); }

}  // namespace kage
