// Creates, finds and destroys the units of the scene.
#pragma once

#include <cstdint>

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

    Ref<IUnitObject> FindUnitObjectByRGuid(int64_t rguid) const;
    // Both in the same guild, or both in none.
    static bool CheckIsSameGuild(Ref<IUnitObject> first, Ref<IUnitObject> second);
    // The plates of a former team go back to the player look.
    void RemoveTeamPlayerStatus(int64_t leaderId);
    // The unit that leads the wedding parade.
    void SetMarryParade(ObjID id) { MarryParadePlayerId = id; }
    ObjID GetMarryParade() const { return MarryParadePlayerId; }
    ObjID MarryParadePlayerId;
    // A dead world NPC shows its broken model and death effect.
    void SetRemoveWorldNpc(Ref<IUnitObject> unit);
};

}  // namespace kage
