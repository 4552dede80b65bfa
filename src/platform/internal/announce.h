// How the platform layer tells the scripts what has happened.
#pragma once

#include <string>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"

namespace kage {

// The arguments of SharePhotoEvent.
inline constexpr int kShared = 0;
inline constexpr int kNotShared = -2;

inline void Announce(uint16_t event, const Any& argument = {}) {
    ClientEventManager::Instance()->DispatchEvent(event, argument);
}

inline void AnnounceTip(std::string text) { Announce(ClientEventDefine::TipsPanel_ShowTip, std::move(text)); }

}  // namespace kage
