/*
 * Stores the current automatic activity and, when it really changes, ends those that conflict with
 * it: path finding and team following by event, auto-battle directly on the unit.
 */
#include "unit/player/player_behaviour_manager.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

namespace {

// Without an event manager the event is dropped, not queued.
void Raise(uint16_t event) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, Any());
}

}  // namespace

Shared<PlayerBehaviourManager> PlayerBehaviourManager::Instance() {
    static const auto instance = MakeShared<PlayerBehaviourManager>();
    return instance;
}

void PlayerBehaviourManager::SetAction(ActionBehaviour ab) {
    // Also stops a listener that sets the same value again from raising the events anew.
    if (ab == mCurrAction) return;
    mCurrAction = ab;
    if (ab == ActionBehaviour::BASE_AERE || ab == ActionBehaviour::AUTO_FIGHT) {
        Raise(ClientEventDefine::CancelAutoPath);
        return;
    }
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    if (role->AutoFight() && role->AutoFightComponent) role->AutoFightComponent->SetAutoFight(false);
    // Team following must not cancel itself.
    if (ab == ActionBehaviour::TEAM_FOLLOW || role->CaptainID() < 1) return;
    Raise(ClientEventDefine::CancelTeamFollow);
}

}  // namespace kage
