/*
 * Defines the jump pointer's distance and the entry points for flying and hanging as bare
 * NOT_BUILT() calls: no component state is read or changed here, and the distance returned is 0.
 */
#include "base/not_built.h"

#include "unit/move/fly_component.h"
#include "unit/move/hang_component.h"
#include "unit/move/jump_pointer_renderer.h"

namespace kage {

float JumpPointerRenderer::GetDistance() const {
    NOT_BUILT();
    return 0;
}

void FlyComponent::Initialize() { NOT_BUILT(); }
void FlyComponent::UpdateFly() { NOT_BUILT(); }
void FlyComponent::Clear() { NOT_BUILT(); }

void HangComponent::Initialize() { NOT_BUILT(); }
void HangComponent::Clear() { NOT_BUILT(); }
void HangComponent::StartHang() { NOT_BUILT(); }
void HangComponent::StopHang() { NOT_BUILT(); }

void FlyComponent::StartFly(Vector3, float) { NOT_BUILT(); }

void FlyComponent::StopFly() { NOT_BUILT(); }

}  // namespace kage
