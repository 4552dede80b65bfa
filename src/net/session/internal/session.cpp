/*
 * Thin wrappers through which the session code reaches events, timers, panels and scenes. The
 * managers are looked up anew on each call, so none is cached here and each must be in place
 * before its function is used.
 */
#include "net/session/internal/session.h"

#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/interfaces/i_game_scene_manager.h"
#include "common/interfaces/i_gui_manager.h"
#include "common/interfaces/i_loading_manager.h"
#include "common/interfaces/i_login_scene_manager.h"
#include "common/timer_manager.h"
#include "engine/core/installed.h"

namespace kage::session {

void Raise(uint16_t event, const Any& argument) { ClientEventManager::Instance()->DispatchEvent(event, argument); }

void StopTimer(std::string_view key) { TimerManager::Instance()->RemoveTimer(key, true); }

bool IsRetrying() {
    // Either series counts: the one to the last server or the one through the gate.
    return TimerManager::Instance()->HasTimer(kReconnectTimer) || TimerManager::Instance()->HasTimer(kReLoginTimer);
}

void OpenOnce(std::string_view panel) {
    IGUIManager& panels = Installed<IGUIManager>::Get();
    if (!panels.HasView(panel)) panels.CreateView(panel, true);
}

void Close(std::string_view panel) { Installed<IGUIManager>::Get().DestroyView(panel); }

bool HasLoginString() { return !GlobalData::UserChargeAccount.empty() && !GlobalData::LoginStr.empty(); }

bool IsInGuideScene() { return Installed<IGameSceneManager>::Get().GetSceneRes() == "10610000"; }

void LoadLoginLevel(LoginScreen screen) {
    // Set before the load starts, so that the choice is in place when the login level opens.
    Installed<ILoginSceneManager>::Get().SetOpenRoleLogin(screen == LoginScreen::Roles);
    Installed<ILoadingManager>::Get().LoadLevel("10630006");
}

}  // namespace kage::session
