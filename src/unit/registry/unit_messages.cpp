/*
 * Adapts the session's unit message interface to the managers that act on the messages, handing
 * the argument lists on unread. The adapter keeps no state, so one object can serve every caller.
 */
#include "unit/registry/unit_messages.h"

#include "camera/camera_manager.h"
#include "net/session/services/unit_messages.h"
#include "unit/player/role_control_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Units = UnitObjectManager;

// Instances are used without a null check, so the managers must exist before a message is
// delivered.
class RegistryMessages final : public UnitMessageService {
public:
    void OnUnitObjectAction(const VarList& args) override { Units::Instance()->OnUnitObjectAction(args); }
    void OnUnitSkillSuccess(const VarList& args) override { Units::Instance()->OnUnitSkillSuccess(args); }
    void OnEffectCreate(const VarList& args) override { Units::Instance()->OnEffectCreate(args); }
    void OnStopSocialAction(const VarList& args) override { Units::Instance()->OnStopSocialAction(args); }
    void OnCancelSkill(const VarList& args) override { Units::Instance()->OnCancelSkill(args); }
    void OnSyncIK(const VarList& args) override { Units::Instance()->OnSyncIK(args); }
    void OnChangeResource(const VarList& args) override { Units::Instance()->OnChangeResource(args); }
    void OnPlayerPlayAction(const VarList& args) override { Units::Instance()->OnPlayerPlayAction(args); }
    void OnUnitObjectSituDead(const VarList& args) override { Units::Instance()->OnUnitObjectSituDead(args); }
    // Handled without the registry: the camera turns to smooth following, and the lock lasts as
    // many frames as the caller gives.
    void OnPlayerSwitchLocation(int framesLocked) override {
        CameraManager::Instance()->SetmSmooth(true);
        RoleControlManager::Instance()->SetUnControl(framesLocked);
    }
};

}  // namespace

// Built at the first call and kept until the program ends, so the reference may be stored.
UnitMessageService& RegistryUnitMessages() {
    static RegistryMessages messages;
    return messages;
}

}  // namespace kage
