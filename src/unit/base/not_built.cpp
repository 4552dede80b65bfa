#include "base/not_built.h"

#include "unit/base/i_unit_object.h"

namespace kage {

Vector3 IUnitObject::Position() const {
    NOT_BUILT();
    return {};
}

bool IUnitObject::IsPlayer() const {
    NOT_BUILT();
    return false;
}

bool IUnitObject::MasterRole() const {
    NOT_BUILT();
    return false;
}

void IUnitObject::RotationXZ(float, float) { NOT_BUILT(); }

bool IUnitObject::IsDead() const {
    NOT_BUILT();
    return false;
}

std::string IUnitObject::Script() const {
    NOT_BUILT();
    return {};
}

bool IUnitObject::isCarryState() const {
    NOT_BUILT();
    return false;
}

void IUnitObject::ShowModel(bool) { NOT_BUILT(); }

void IUnitObject::DestroyObject() { NOT_BUILT(); }

void IUnitObject::OnMoving(int, float, Vector3, float, float) { NOT_BUILT(); }

void IUnitObject::Stop() { NOT_BUILT(); }

void IUnitObject::VertifyMove() { NOT_BUILT(); }

void IUnitObject::Turn2Target(Vector3) { NOT_BUILT(); }

bool IUnitObject::CantMove() {
    NOT_BUILT();
    return false;
}

bool IUnitObject::CanBeMove() {
    NOT_BUILT();
    return false;
}

bool IUnitObject::CantRotate() {
    NOT_BUILT();
    return false;
}

void IUnitObject::BreakCarryAction() { NOT_BUILT(); }

void IUnitObject::CollectQuickRunEffect() { NOT_BUILT(); }

void IUnitObject::OnRoleTitleChange(Shared<GameSceneObj>) { NOT_BUILT(); }

}  // namespace kage
