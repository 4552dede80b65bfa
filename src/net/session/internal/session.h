// What the files of NetManager share: the names of its timers, panels and levels, and its calls on other managers.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/any.h"

namespace kage::session {

inline constexpr std::string_view kGateTimer = "CheckServerListen";
inline constexpr std::string_view kReconnectTimer = "OnReconnectTimer";
inline constexpr std::string_view kReLoginTimer = "OnReconnectLoginTimer";
inline constexpr std::string_view kLoginAnswerTimer = "LoginAnswer";

inline constexpr std::string_view kWaitPanel = "ReconnectionWaitPanel";
inline constexpr std::string_view kLoginPanel = "LoginPanel";
inline constexpr std::string_view kRolePanel = "LoginRolePanel";
inline constexpr std::string_view kLoadingPanel = "LoadingPanel";

void Raise(uint16_t event, const Any& argument = {});

// Also one that was started in this very frame.
void StopTimer(std::string_view key);

bool IsRetrying();

void OpenOnce(std::string_view panel);
void Close(std::string_view panel);

// A login string from an earlier login, with which a new connection logs in by itself.
bool HasLoginString();

// The opening fight, which cannot be resumed.
bool IsInGuideScene();

enum class LoginScreen { Account, Roles };

void LoadLoginLevel(LoginScreen screen);

}  // namespace kage::session
