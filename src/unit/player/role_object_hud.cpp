// The local player's name plate, and the bindings that refresh it.
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "net/model/game_scene_obj.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "ui/hud/hud_role.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// The PK mode in which the plate shows the flag.
constexpr int PKMode_Peace = 1;
// The name of a temporary player.
constexpr std::string_view kTemporaryName = "107";
// The leader mark of the player's own team.
constexpr int kOwnTeamMark = 1;

}  // namespace

// Does nothing without the HUD manager, its pool or a cached plate. HudComponent is set before the
// plate is filled, so from there on FreeHUD and the bindings below work on this plate.
void RoleObject::AddHud(const std::string& name, int hp, int maxHp) {
    const Ref<HUDManager> huds = HUDManager::Instance();
    const Shared<HUDPool> pool = huds ? huds->GetHUD() : nullptr;
    const Ref<HUD> hud = pool ? pool->GetCacheHUD(HUDManager::ROLE) : nullptr;
    if (!hud) return;
    HudComponent = hud;
    if (DataObject && DataObject->QueryPropInt("PlayerTemp") == 1) {
        hud->InitHUD(Transform(), TextData::GetText(kTemporaryName), hp, maxHp, HUDManager::ROLE);
        hud->UpdateHp(DataObject->QueryPropInt("HpRatio"));
    } else {
        hud->InitHUD(Transform(), name, hp, maxHp, HUDManager::ROLE);
    }
    const Ref<HUDRole> plate = hud.As<HUDRole>();
    if (plate) plate->ShowPK(PKModel == PKMode_Peace);
    huds->RoleHUD = hud;
    huds->AddHud(hud);
    if (plate) plate->UpdatePKMode();
    const Ref<RoleObject> role = LocalPlayer();
    const int64_t leader = role && role->DataObject ? role->DataObject->QueryPropInt64("LeaderID") : 0;
    // The lower bound keeps a player without a team unmarked: a LeaderID of 0 would otherwise
    // match an mRGuid that is still 0.
    hud->IsLeader(leader >= 1 && leader == mRGuid, kOwnTeamMark);
}

// Zeroes the shield while the plate is still held, then returns it to the pool. The reference is
// dropped even without a pool, so a second call returns at once.
void RoleObject::FreeHUD() {
    if (!HudComponent) return;
    HudComponent->UpdateShield(0);
    const Ref<HUDManager> huds = HUDManager::Instance();
    if (const Shared<HUDPool> pool = huds ? huds->GetHUD() : nullptr) pool->FreeHud(HudComponent);
    HudComponent = nullptr;
}

// The panel event goes out with or without a plate; only a missing server object stops both.
void RoleObject::OnRoleMpChanged(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject) return;
    if (HudComponent) HudComponent->UpdateMp(DataObject->QueryPropInt("Mp"), DataObject->QueryPropInt("MaxMp"));
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::MainPanel_RoleInfoMsg, Any::Of(Ident));
    }
}

// The lock and auto-fight end even when there is no plate. The flag is read from the server
// property, not from the PKModel field that AddHud uses.
void RoleObject::OnPKModelChange(Shared<GameSceneObj> /*sceneObj*/) {
    LockTargetClear();
    if (AutoFightComponent) AutoFightComponent->SetAutoFight(false);
    const Ref<HUDRole> plate = HudComponent.As<HUDRole>();
    if (plate && DataObject) plate->ShowPK(DataObject->QueryPropInt("PKModel") == PKMode_Peace);
}

}  // namespace kage
