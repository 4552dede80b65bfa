// The bus on which compiled code and scripts tell each other what has happened.
#pragma once

#include <cstdint>

#include "base/any.h"
#include "base/delegate.h"
#include "base/dispatch.h"
#include "base/map.h"
#include "common/client_event_define.h"
#include "engine/core/manager.h"

namespace kage {

using ObjectDelegate = Delegate<void(const Any&)>;

class ClientEventManager : public Manager<ClientEventManager> {
public:
    // A listener that is added twice is called twice, and each removal takes away one.
    void AddEventListener(uint16_t id, ObjectDelegate listener);
    void RemoveEventListener(uint16_t id, const ObjectDelegate& listener);

    // By the rule of DispatchList: a listener added meanwhile is called too, one removed before its turn is not, and
    // one that throws is logged with the id while the others are still called.
    void DispatchEvent(uint16_t id, const Any& argument = {});
    // Forgets every listener.
    void Destroy();

    // The registrations for the event, of live targets or dead, so that a test can tell that nothing is left behind.
    NO_SCRIPT int ListenerCount(uint16_t id) const;

private:
    // A list is never erased, so that one added to during its own dispatch is the one that the dispatch walks.
    Map<uint16_t, DispatchList<ObjectDelegate>> mListeners;
};

}  // namespace kage
