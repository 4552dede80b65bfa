/*
 * Hands out the remote inspector in use, or, while none has been set, a desktop object that just
 * logs that there is no server.
 */
#include "host/remote_inspector.h"

#include "base/log.h"

namespace kage {
namespace {

class NoInspector final : public RemoteInspector {
    void Start(const List<std::string>&) override { Log::Info("this host has no remote-inspection server"); }
};

Shared<RemoteInspector> gInspector;

}  // namespace

RemoteInspector& RemoteInspector::Current() {
    static NoInspector desktop;
    return gInspector ? *gInspector : desktop;
}

void RemoteInspector::Use(Shared<RemoteInspector> inspector) { gInspector = std::move(inspector); }

}  // namespace kage
