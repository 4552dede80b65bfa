#include "base/not_built.h"

#include "unit/base/i_unit_object.h"

namespace kage {

Vector3 IUnitObject::Position() const {
    NOT_BUILT();
    return {};
}

std::string IUnitObject::Script() const {
    NOT_BUILT();
    return {};
}

int64_t IUnitObject::ConfigId() const {
    NOT_BUILT();
    return 0;
}

Vector3 IUnitObject::GetHeadPosition() {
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

void IUnitObject::OnRoleTitleChange(Shared<GameSceneObj>) { NOT_BUILT(); }

}  // namespace kage
