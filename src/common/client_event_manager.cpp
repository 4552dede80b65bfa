#include "common/client_event_manager.h"

namespace kage {

void ClientEventManager::AddEventListener(uint16_t id, ObjectDelegate listener) {
    mListeners[id].Add(std::move(listener));
}

void ClientEventManager::RemoveEventListener(uint16_t id, const ObjectDelegate& listener) {
    if (DispatchList<ObjectDelegate>* listeners = mListeners.Find(id)) listeners->Remove(listener);
}

void ClientEventManager::DispatchEvent(uint16_t id, const Any& argument) {
    if (const DispatchList<ObjectDelegate>* listeners = mListeners.Find(id))
        listeners->Dispatch("client event", id, [&](const ObjectDelegate& listener) { listener(argument); });
}

int ClientEventManager::ListenerCount(uint16_t id) const {
    const DispatchList<ObjectDelegate>* listeners = mListeners.Find(id);
    return listeners ? listeners->Count() : 0;
}

void ClientEventManager::Destroy() {
    for (auto& [id, listeners] : mListeners) listeners.Clear();
}

}  // namespace kage
