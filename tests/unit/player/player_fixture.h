// A replicated world with the player's object, a unit registry and, on request, the local player's unit.
#pragma once

#include "net/model/world_fixture.h"
#include "unit/player/role_object.h"
#include "unit/registry/bind_prop_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

class LocalPlayerTest : public ReplicatedWorldTest {
protected:
    ~LocalPlayerTest() override { BindPropManager::Clear(); }

    Ref<RoleObject> GivePlayerAUnit(ObjID id = kPlayer) {
        const Ref<RoleObject> role = SceneObject::CreateDormant("Role")->AddComponent<RoleObject>();
        role->Ident = id;
        role->DataObject = mClient->GetSceneObj(id);
        return mUnits->mRoleObject = role;
    }
    void SetProperty(std::string_view name, const Var& value) {
        mClient->GetCurrentPlayer()->UpdateProperty(name, value);
    }

    Ref<UnitObjectManager> mUnits = Spawn<UnitObjectManager>("Units");
};

}  // namespace kage
