// Creates, finds and destroys the units of the scene.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class RoleObject;

class UnitObjectManager : public Manager<UnitObjectManager> {
public:
    void OnUpdate();
    void OnFixedUpdate();

    // Applies the count of shown players again.
    void FreshUnitEmptyRes();
    void ClearAllUnit();

    // The local player, if there is one.
    Ref<RoleObject> mRoleObject;
};

}  // namespace kage
