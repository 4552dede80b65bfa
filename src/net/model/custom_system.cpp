#include "net/model/custom_system.h"

#include "base/dispatch.h"
#include "base/map.h"
#include "common/log_manager.h"
#include "net/model/game_receiver.h"

namespace kage {
namespace {

constexpr int kIdAt = 1;

// An id left with no handler loses its list at once, even in its own dispatch: a handler that registers everything
// anew from a message of its id (the connection manager, on a switch of server) starts a list that the dispatch no
// longer walks, and so is not called again and again.
Map<int, DispatchList<OnCustom>> mCustoms;

}  // namespace

void CustomSystem::RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear) {
    if (bClear) Clear();
    iGameRecv->RegisterCallBack(SocketEvent::E_ON_CUSTOM, &on_custom);
}

void CustomSystem::UnregistCallback(Shared<GameReceiver> iGameRecv) {
    LogManager::Log("UnregistCallback...");
    iGameRecv->RemoveCallBack(SocketEvent::E_ON_CUSTOM);
}

void CustomSystem::Clear() { mCustoms.Clear(); }

void CustomSystem::RegistCustomCallback(int iCustomCmd, OnCustom fnCallback) {
    DispatchList<OnCustom>& handlers = mCustoms[iCustomCmd];
    if (!handlers.Contains(fnCallback)) handlers.Add(std::move(fnCallback));
}

void CustomSystem::UnRegistCustomCallback(int iCustomCmd, OnCustom fnCallback) {
    DispatchList<OnCustom>* handlers = mCustoms.Find(iCustomCmd);
    if (handlers && handlers->Remove(fnCallback) && handlers->IsEmpty()) mCustoms.Remove(iCustomCmd);
}

void CustomSystem::on_custom(const VarList& args) {
    const int id = args.GetInt(kIdAt);
    if (const DispatchList<OnCustom>* handlers = mCustoms.Find(id))
        handlers->Dispatch("custom message", id, [&](const OnCustom& handler) { handler(args); });
}

}  // namespace kage
