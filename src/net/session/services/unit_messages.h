// The server's custom messages about units, for the session below the unit registry (UnitObjectManager), which
// implements it (unit/registry/unit_messages.h). Each takes the whole message, and is UnitObjectManager's call of the
// same name on the registry there is, throwing NullReference without one, as that call would.
#pragma once

#include "base/annotations.h"

namespace kage {

class VarList;

class NO_SCRIPT UnitMessageService {
public:
    virtual void OnUnitObjectAction(const VarList& args) = 0;
    virtual void OnUnitSkillSuccess(const VarList& args) = 0;
    virtual void OnEffectCreate(const VarList& args) = 0;
    virtual void OnStopSocialAction(const VarList& args) = 0;
    virtual void OnCancelSkill(const VarList& args) = 0;
    virtual void OnSyncIK(const VarList& args) = 0;
    virtual void OnChangeResource(const VarList& args) = 0;
    virtual void OnPlayerPlayAction(const VarList& args) = 0;
    virtual void OnUnitObjectSituDead(const VarList& args) = 0;
    // The player jumped elsewhere: the camera follows smoothly (CameraManager's), and the player's control is locked
    // for that many frames (RoleControlManager's), each throwing NullReference without its manager.
    virtual void OnPlayerSwitchLocation(int framesLocked) = 0;

protected:
    ~UnitMessageService() = default;
};

}  // namespace kage
