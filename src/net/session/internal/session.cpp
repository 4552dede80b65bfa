#include "net/session/internal/session.h"

#include "app/core/client_event_manager.h"
#include "app/core/global_data.h"
#include "app/core/services/panels.h"
#include "app/core/timer_manager.h"
#include "engine/core/installed.h"
#include "net/session/services/scene.h"

namespace kage::session {

void Raise(uint16_t event, const Any& argument) { ClientEventManager::Instance()->DispatchEvent(event, argument); }

void StopTimer(std::string_view key) { TimerManager::Instance()->RemoveTimer(key, true); }

bool IsRetrying() {
    return TimerManager::Instance()->HasTimer(kReconnectTimer) || TimerManager::Instance()->HasTimer(kReLoginTimer);
}

void OpenOnce(std::string_view panel) {
    PanelService& panels = Installed<PanelService>::Get();
    if (!panels.HasView(panel)) panels.CreateView(panel, true);
}

void Close(std::string_view panel) { Installed<PanelService>::Get().DestroyView(panel); }

bool HasLoginString() { return !GlobalData::UserChargeAccount.empty() && !GlobalData::LoginStr.empty(); }

bool IsInGuideScene() { return Installed<SceneService>::Get().SceneRes() == "10610000"; }

void LoadLoginLevel(LoginScreen screen) {
    SceneService& scenes = Installed<SceneService>::Get();
    scenes.SetOpenRoleLogin(screen == LoginScreen::Roles);
    scenes.LoadLevel("10630006");
}

}  // namespace kage::session
