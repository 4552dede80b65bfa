/*
 * Offers the session a stateless adapter that passes its calls to the current UnitObjectManager,
 * which must exist, as no method tests the instance.
 */
#include "unit/registry/session_units.h"

#include "net/model/game_scene_obj.h"
#include "net/session/services/units.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

class RegistryUnits final : public UnitService {
public:
    void RegisterCallback(const Shared<GameReceiver>& receiver) override {
        UnitObjectManager::Instance()->RegisterCallback(receiver);
    }
    void UnregisterCallback(const Shared<GameReceiver>& receiver) override {
        UnitObjectManager::Instance()->UnregisterCallback(receiver);
    }
    void ClearAllUnit() override { UnitObjectManager::Instance()->ClearAllUnit(); }
    bool HasPlayer() const override { return static_cast<bool>(UnitObjectManager::Instance()->mRoleObject); }
    Shared<GameSceneObj> PlayerData() const override {
        // Held in a local so that the null test and the read of DataObject use the same object;
        // without a player the result is null.
        const Ref<RoleObject> player = UnitObjectManager::Instance()->mRoleObject;
        return player ? player->DataObject : nullptr;
    }
};

}  // namespace

UnitService& SessionUnits() {
    static RegistryUnits units;
    return units;
}

}  // namespace kage
