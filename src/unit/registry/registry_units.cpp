/*
 * Presents the UnitObjectManager behind the UnitService interface, so that callers can reach the
 * registry without its header. The adapter keeps no state: a call looks up the current instance
 * and passes its arguments on unchanged. Exists is the only method that tests the instance; the
 * others dereference it at once, so a manager must be there before they are called.
 * OnPlayerSwitchLocation differs in its target, as it goes to the camera and role control managers
 * instead.
 */
#include "unit/registry/registry_units.h"

#include "app/core/services/units.h"
#include "camera/camera_manager.h"
#include "net/model/game_scene_obj.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

class UnitObjectManagerUnits final : public UnitService {
public:
    bool Exists() const override { return static_cast<bool>(UnitObjectManager::Instance()); }
    void RegisterCallback(const Shared<GameReceiver>& receiver) override {
        UnitObjectManager::Instance()->RegisterCallback(receiver);
    }
    void UnregisterCallback(const Shared<GameReceiver>& receiver) override {
        UnitObjectManager::Instance()->UnregisterCallback(receiver);
    }
    void ClearAllUnit() override { UnitObjectManager::Instance()->ClearAllUnit(); }
    bool HasPlayer() const override { return static_cast<bool>(UnitObjectManager::Instance()->mRoleObject); }
    Shared<GameSceneObj> PlayerData() const override {
        // One local copy serves both the null test and the read of DataObject; with no player the
        // result is null.
        const Ref<RoleObject> player = UnitObjectManager::Instance()->mRoleObject;
        return player ? player->DataObject : nullptr;
    }
    void FreshUnitEmptyRes() override { UnitObjectManager::Instance()->FreshUnitEmptyRes(); }
    void OnUnitObjectAction(const VarList& args) override { UnitObjectManager::Instance()->OnUnitObjectAction(args); }
    void OnUnitSkillSuccess(const VarList& args) override { UnitObjectManager::Instance()->OnUnitSkillSuccess(args); }
    void OnEffectCreate(const VarList& args) override { UnitObjectManager::Instance()->OnEffectCreate(args); }
    void OnStopSocialAction(const VarList& args) override { UnitObjectManager::Instance()->OnStopSocialAction(args); }
    void OnCancelSkill(const VarList& args) override { UnitObjectManager::Instance()->OnCancelSkill(args); }
    void OnSyncIK(const VarList& args) override { UnitObjectManager::Instance()->OnSyncIK(args); }
    void OnChangeResource(const VarList& args) override { UnitObjectManager::Instance()->OnChangeResource(args); }
    void OnPlayerPlayAction(const VarList& args) override { UnitObjectManager::Instance()->OnPlayerPlayAction(args); }
    void OnUnitObjectSituDead(const VarList& args) override {
        UnitObjectManager::Instance()->OnUnitObjectSituDead(args);
    }
    void OnPlayerSwitchLocation(int framesLocked) override {
        CameraManager::Instance()->SetmSmooth(true);
        RoleControlManager::Instance()->SetUnControl(framesLocked);
    }
};

}  // namespace

UnitService& RegistryUnits() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // even while managers come and go.
    static UnitObjectManagerUnits units;
    return units;
}

}  // namespace kage
