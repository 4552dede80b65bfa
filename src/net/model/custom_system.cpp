#include "net/model/custom_system.h"

#include "app/core/log_manager.h"
#include "base/dispatch.h"
#include "base/map.h"
#include "net/model/game_receiver.h"

namespace kage {
namespace {

constexpr int kIdAt = 1;

Map<int, DispatchList<OnCustom>> mCustoms;

// An id keeps its list while the list is being walked, so that a handler registered again meanwhile joins that walk.
void DropIfUnused(int id) {
    const DispatchList<OnCustom>* handlers = mCustoms.Find(id);
    if (handlers && handlers->IsEmpty() && !handlers->IsWalked()) mCustoms.Remove(id);
}

}  // namespace

void CustomSystem::RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear) {
    if (bClear) Clear();
    iGameRecv->RegisterCallBack(SocketEvent::E_ON_CUSTOM, &on_custom);
}

void CustomSystem::UnregistCallback(Shared<GameReceiver> iGameRecv) {
    LogManager::LogError("UnregistCallback...");
    iGameRecv->RemoveCallBack(SocketEvent::E_ON_CUSTOM);
}

void CustomSystem::Clear() { mCustoms.Clear(); }

void CustomSystem::RegistCustomCallback(int iCustomCmd, OnCustom fnCallback) {
    DispatchList<OnCustom>& handlers = mCustoms[iCustomCmd];
    if (!handlers.Contains(fnCallback)) handlers.Add(std::move(fnCallback));
}

void CustomSystem::UnRegistCustomCallback(int iCustomCmd, OnCustom fnCallback) {
    DispatchList<OnCustom>* handlers = mCustoms.Find(iCustomCmd);
    if (handlers && handlers->Remove(fnCallback)) DropIfUnused(iCustomCmd);
}

void CustomSystem::on_custom(const VarList& args) {
    const int id = args.GetInt(kIdAt);
    const DispatchList<OnCustom>* handlers = mCustoms.Find(id);
    if (!handlers) return;
    handlers->Dispatch("custom message", id, [&](const OnCustom& handler) { handler(args); });
    DropIfUnused(id);
}

}  // namespace kage
