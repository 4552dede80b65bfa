#include "base/not_built.h"

#include "unit/base/i_unit_object.h"
#include "unit/registry/link_npc_manager.h"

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

void IUnitObject::OnRoleTitleChange(Shared<GameSceneObj>) { NOT_BUILT(); }

bool IUnitObject::IsDead() const {
    NOT_BUILT();
    return !DataObject;
}

int64_t IUnitObject::ConfigId() const {
    NOT_BUILT();
    return 0;
}

std::string IUnitObject::Script() const {
    NOT_BUILT();
    return {};
}

bool IUnitObject::IsFindingPath() const {
    NOT_BUILT();
    return false;
}

bool IUnitObject::CantMove() {
    NOT_BUILT();
    return !DataObject;
}

void IUnitObject::StopAutoMove(bool, bool) { NOT_BUILT(); }

Shared<LinkNpcManager> IUnitObject::GetTargetLinkObj(ObjID) {
    NOT_BUILT();
    return nullptr;
}

void IUnitObject::EndEmbrace() { NOT_BUILT(); }

void IUnitObject::EmbranceActionCallBack() { NOT_BUILT(); }

void IUnitObject::PlayBEmbraceMoceStatus(bool) { NOT_BUILT(); }

void IUnitObject::UpdateShadowCircleScale() { NOT_BUILT(); }

}  // namespace kage
