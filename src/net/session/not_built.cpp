/*
 * Defines session, time, web and HTTP methods that do no work beyond calling NOT_BUILT. Those with
 * a result then return a plain value, such as zero ticks or the local time. Some have full
 * definitions in other files, and a program can link only one definition of each.
 */
#include "base/not_built.h"

#include "net/session/net_manager.h"
#include "net/session/safe_http_manager.h"
#include "net/session/time_sync_manager.h"
#include "net/session/web_stream_manager.h"

namespace kage {

void NetManager::SelfBreakNet() { NOT_BUILT(); }

int64_t TimeSyncManager::ServerNowTicks() const {
    NOT_BUILT();
    return 0;
}

DateTime TimeSyncManager::GetServerDataTime() const {
    NOT_BUILT();
    return DateTime::Now();
}

void NetManager::OnUpdate() { NOT_BUILT(); }

void NetManager::UnInitNetWork() { NOT_BUILT(); }

void NetManager::Back2LoginPanel() { NOT_BUILT(); }

void TimeSyncManager::OnUpdate() { NOT_BUILT(); }

void TimeSyncManager::UnInit() { NOT_BUILT(); }

void WebStreamManager::LoadAllWebConfig(Action, Delegate<void(int64_t)>) { NOT_BUILT(); }

SafeHttpManager& SafeHttpManager::Instance() {
    NOT_BUILT();
    static SafeHttpManager client;
    return client;
}

void SafeHttpManager::Init(std::string_view, std::string_view, bool, bool) { NOT_BUILT(); }

}  // namespace kage
