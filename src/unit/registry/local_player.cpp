#include "unit/registry/local_player.h"

#include "app/core/client_const_define.h"
#include "app/core/services/local_player.h"
#include "net/model/game_scene_obj.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

Ref<RoleObject> LocalPlayer() { return UnitObjectManager::LocalPlayer(); }

Shared<GameObj> LocalPlayerData() {
    const Ref<RoleObject> player = LocalPlayer();
    return player ? player->DataObject : nullptr;
}

namespace {

class RegistryPlayer final : public LocalPlayerService {
public:
    bool Exists() const override { return static_cast<bool>(LocalPlayer()); }
    int Level() const override { return LocalPlayer()->Level; }
    int64_t RGuid() const override { return LocalPlayer()->RGuid; }
    std::string Name() const override { return LocalPlayer()->Name; }
    Shared<GameObj> Data() const override { return LocalPlayerData(); }
    int64_t DataRGuid() const override {
        const Shared<GameObj> data = LocalPlayerData();
        return data ? data->QueryPropInt64(ClientConstDefine::RGuid) : 0;
    }
    std::string Ident() const override { return LocalPlayer()->Ident.ToString(); }
    std::string IdentOf(Ref<RoleObject> player) const override { return player->Ident.ToString(); }
};

}  // namespace

LocalPlayerService& RegistryLocalPlayer() {
    static RegistryPlayer player;
    return player;
}

}  // namespace kage
