// The unit registry, for the tiers below its own (unit/registry/unit_object_manager.h), which implements it
// (unit/registry/registry_units.h): the session's hooks on the receiver, the units that a login or a departure
// removes and the server's custom messages about units, and the settings' refresh of the shown players. Each call but
// `Exists` is UnitObjectManager's on the manager there is, and throws NullReference without one, as that call would.
#pragma once

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

class GameReceiver;
class GameSceneObj;
class VarList;

class NO_SCRIPT UnitService {
public:
    // Whether there is a unit registry.
    virtual bool Exists() const = 0;
    // The objects of the scene, their properties, moves and links.
    virtual void RegisterCallback(const Shared<GameReceiver>& receiver) = 0;
    virtual void UnregisterCallback(const Shared<GameReceiver>& receiver) = 0;
    virtual void ClearAllUnit() = 0;
    // Whether the player's unit exists, and its server object or nothing.
    virtual bool HasPlayer() const = 0;
    virtual Shared<GameSceneObj> PlayerData() const = 0;
    // Shows or hides the other players by the count of shown players.
    virtual void FreshUnitEmptyRes() = 0;
    // The server's custom messages about units, each taking the whole message.
    virtual void OnUnitObjectAction(const VarList& args) = 0;
    virtual void OnUnitSkillSuccess(const VarList& args) = 0;
    virtual void OnEffectCreate(const VarList& args) = 0;
    virtual void OnStopSocialAction(const VarList& args) = 0;
    virtual void OnCancelSkill(const VarList& args) = 0;
    virtual void OnSyncIK(const VarList& args) = 0;
    virtual void OnChangeResource(const VarList& args) = 0;
    virtual void OnPlayerPlayAction(const VarList& args) = 0;
    virtual void OnUnitObjectSituDead(const VarList& args) = 0;
    // The player jumped elsewhere: CameraManager's smooth follow, then RoleControlManager's lock of the control for
    // that many frames, each on the manager there is and throwing NullReference without it.
    virtual void OnPlayerSwitchLocation(int framesLocked) = 0;

protected:
    ~UnitService() = default;
};

}  // namespace kage
