// Small helpers that the left panel's topic files share.
#pragma once

#include <string>

#include "base/any.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/scene_object.h"

namespace kage {

inline void Raise(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

// A tip line on the screen.
inline void ShowTip(std::string text) { Raise(ClientEventDefine::TipsPanel_ShowTip, Any(std::move(text))); }

// Shown at scale one, hidden at scale zero, the object staying active.
template <class T>
void Scale(const Ref<T>& widget, bool shown) {
    if (widget) widget->Object()->Transform()->SetLocalScale(shown ? Vector3::One() : Vector3::Zero());
}

template <class T>
void Activate(const Ref<T>& widget, bool active) {
    if (widget) widget->Object()->SetActive(active);
}

}  // namespace kage
