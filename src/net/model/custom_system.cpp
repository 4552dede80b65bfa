#include "net/model/custom_system.h"

#include "app/core/log_manager.h"
#include "base/map.h"
#include "net/model/game_receiver.h"

namespace kage {
namespace {

constexpr int kIdAt = 1;

Map<int, Shared<List<OnCustom>>> mCustoms;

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
    Shared<List<OnCustom>>& handlers = mCustoms[iCustomCmd];
    if (!handlers) handlers = MakeShared<List<OnCustom>>();
    handlers->AddUnique(std::move(fnCallback));
}

void CustomSystem::UnRegistCustomCallback(int iCustomCmd, OnCustom fnCallback) {
    const Shared<List<OnCustom>> handlers = mCustoms.Get(iCustomCmd);
    if (handlers && handlers->Remove(fnCallback) && handlers->IsEmpty()) mCustoms.Remove(iCustomCmd);
}

void CustomSystem::on_custom(const VarList& args) {
    const Shared<List<OnCustom>> handlers = mCustoms.Get(args.GetInt(kIdAt));
    for (int i = 0; handlers && i < handlers->Count(); ++i) (*handlers)[i](args);
}

}  // namespace kage
