// What the files of NetManager share: the names of its timers, panels and levels, and its calls on other managers.
#pragma once

#include <string_view>

#include "app/core/client_event_manager.h"
#include "app/core/global_data.h"
#include "app/core/timer_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/login_scene_manager.h"
#include "ui/view/gui_manager.h"

namespace kage::session {

inline constexpr std::string_view kGateTimer = "CheckServerListen";
inline constexpr std::string_view kReconnectTimer = "OnReconnectTimer";
inline constexpr std::string_view kReLoginTimer = "OnReconnectLoginTimer";
inline constexpr std::string_view kLoginAnswerTimer = "LoginAnswer";

inline constexpr std::string_view kWaitPanel = "ReconnectionWaitPanel";
inline constexpr std::string_view kLoginPanel = "LoginPanel";
inline constexpr std::string_view kRolePanel = "LoginRolePanel";
inline constexpr std::string_view kLoadingPanel = "LoadingPanel";

inline void Raise(uint16_t event, const Any& argument = {}) {
    ClientEventManager::Instance()->DispatchEvent(event, argument);
}

// Also one that was started in this very frame.
inline void StopTimer(std::string_view key) { TimerManager::Instance()->RemoveTimer(key, true); }

inline bool IsRetrying() {
    return TimerManager::Instance()->HasTimer(kReconnectTimer) || TimerManager::Instance()->HasTimer(kReLoginTimer);
}

inline void OpenOnce(std::string_view panel) {
    if (!GUIManager::Instance()->HasView(panel)) GUIManager::Instance()->CreateView(panel, true);
}

inline void Close(std::string_view panel) { GUIManager::Instance()->DestroyView(panel); }

// A login string from an earlier login, with which a new connection logs in by itself.
inline bool HasLoginString() { return !GlobalData::UserChargeAccount.empty() && !GlobalData::LoginStr.empty(); }

// The opening fight, which cannot be resumed.
inline bool IsInGuideScene() { return GameSceneManager::Instance()->SceneRes == "10610000"; }

enum class LoginScreen { Account, Roles };

inline void LoadLoginLevel(LoginScreen screen) {
    LoginSceneManager::openRoleLogin = screen == LoginScreen::Roles;
    LoadingManager::Instance()->LoadLevel("10630006");
}

}  // namespace kage::session
