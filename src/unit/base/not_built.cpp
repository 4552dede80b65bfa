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

int64_t IUnitObject::ConfigId() const {
    NOT_BUILT();
    return 0;
}

void IUnitObject::SetConfigId(int64_t) { NOT_BUILT(); }

bool IUnitObject::IsFindingPath() const {
    NOT_BUILT();
    return false;
}

void IUnitObject::SetIsFindingPath(bool) { NOT_BUILT(); }

void IUnitObject::ShowModel(bool) { NOT_BUILT(); }

void IUnitObject::OnRoleTitleChange(Shared<GameSceneObj>) { NOT_BUILT(); }

}  // namespace kage
