#include "net/session/internal/session.h"

#include "app/core/client_event_manager.h"
#include "app/core/global_data.h"
#include "app/core/timer_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/login_scene_manager.h"
#include "ui/view/gui_manager.h"

namespace kage::session {

void Raise(uint16_t event, const Any& argument) { ClientEventManager::Instance()->DispatchEvent(event, argument); }

void StopTimer(std::string_view key) { TimerManager::Instance()->RemoveTimer(key, true); }

bool IsRetrying() {
    return TimerManager::Instance()->HasTimer(kReconnectTimer) || TimerManager::Instance()->HasTimer(kReLoginTimer);
}

void OpenOnce(std::string_view panel) {
    if (!GUIManager::Instance()->HasView(panel)) GUIManager::Instance()->CreateView(panel, true);
}

void Close(std::string_view panel) { GUIManager::Instance()->DestroyView(panel); }

bool HasLoginString() { return !GlobalData::UserChargeAccount.empty() && !GlobalData::LoginStr.empty(); }

bool IsInGuideScene() { return GameSceneManager::Instance()->SceneRes == "10610000"; }

void LoadLoginLevel(LoginScreen screen) {
    LoginSceneManager::openRoleLogin = screen == LoginScreen::Roles;
    LoadingManager::Instance()->LoadLevel("10630006");
}

}  // namespace kage::session
