// The bus on which compiled code and scripts tell each other what has happened.
#pragma once

#include <cstdint>

#include "app/core/client_event_define.h"
#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "engine/core/manager.h"

namespace kage {

using ObjectDelegate = Delegate<void(const Any&)>;

class ClientEventManager : public Manager<ClientEventManager> {
public:
    // A listener that is added twice is called twice, and each removal takes away one.
    void AddEventListener(uint16_t id, ObjectDelegate listener);
    void RemoveEventListener(uint16_t id, const ObjectDelegate& listener);

    // Walks the live list by position: a listener added meanwhile is called too, and one that removes itself makes the
    // next miss this event. An exception ends the walk and reaches the caller.
    void DispatchEvent(uint16_t id, const Any& argument = {});
    // Forgets every listener.
    void Destroy();

    // The listeners of the event, dead or alive, so that a test can tell that nothing is left behind.
    NO_SCRIPT int ListenerCount(uint16_t id) const;

private:
    // A list is never erased, since a dispatch may be walking it.
    Map<uint16_t, List<ObjectDelegate>> mListeners;
};

}  // namespace kage
