// Creates, finds and destroys the units of the scene.
#pragma once

#include "base/list.h"
#include "engine/core/manager.h"
#include "net/transport/obj_id.h"

namespace kage {

class GameReceiver;
class VarList;

class IUnitObject;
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
    Ref<IUnitObject> FindUnitObject(ObjID id) const;
    PROPERTY bool GetShowPlayer() const;
    PROPERTY bool GetShowUnit() const;
    // The chapter ids that the current quests open for entry.
    PROPERTY List<int64_t> QuestCanEnterChapter() const;
    // Whether the target is on the sender's side; false when either is missing.
    static bool IsTeam(Ref<IUnitObject> sender, Ref<IUnitObject> target);
    static bool CheckIsSameGuild(Ref<IUnitObject> first, Ref<IUnitObject> second);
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
