// Creates, finds and destroys the units of the scene.
#pragma once

#include "engine/core/manager.h"
#include "net/transport/obj_id.h"

namespace kage {

class GameReceiver;
class VarList;

class RoleObject;

class UnitObjectManager : public Manager<UnitObjectManager> {
public:
    void OnUpdate();
    void OnFixedUpdate();

    // Applies the count of shown players again.
    void FreshUnitEmptyRes();
    void ClearAllUnit();
    // Whether a unit of that id was born before; the first question records it.
    bool GetBornedUnitObject(ObjID id);

    // The local player, if there is one.
    Ref<RoleObject> mRoleObject;
    void RegisterCallback(Shared<GameReceiver> receiver);
    void UnregisterCallback(Shared<GameReceiver> receiver);
    void OnUnitObjectAction(const VarList& args);
    void OnUnitSkillSuccess(const VarList& args);
    void OnEffectCreate(const VarList& args);
    void OnStopSocialAction(const VarList& args);
    void OnCancelSkill(const VarList& args);
    void OnSyncIK(const VarList& args);
    void OnChangeResource(const VarList& args);
    void OnPlayerPlayAction(const VarList& args);

    void Clear();
};

}  // namespace kage
