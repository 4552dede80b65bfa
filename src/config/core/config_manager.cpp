/*
 * Runs a list of loaders from a repeating timer, whose presence marks a pass as under way.
 */
#include "config/core/config_manager.h"

#include "common/timer_manager.h"

namespace kage {
namespace {

constexpr std::string_view kTimer = "LoadConfigByFrame";

}  // namespace

void ConfigManager::Register(Action action, LoadAllConfigComplete completion) {
    if (!mConfigLoadList.AddUnique(std::move(action)) || TimerManager::Instance()->HasTimer(kTimer)) return;
    const auto tick = [this, completion] { LoadConfigByFrameCB(completion); };
    TimerManager::Instance()->AddRepeatTimer(kTimer, 0, TimerManager::kForever, {this, tick});
}

void ConfigManager::Clear() {
    mConfigLoadList.Clear();
    mIndex = 0;
    TimerManager::Instance()->RemoveTimer(kTimer);
}

void ConfigManager::LoadConfigByFrameCB(const LoadAllConfigComplete& completion) {
    if (mConfigLoadList.HasIndex(mIndex)) {
        // The index moves on before the call, so a loader that fails is not run again in this
        // pass. The loader is copied first because it may itself register others or clear the
        // list.
        Guarded(typeid(ConfigManager), "LoadConfigByFrameCB", Action(mConfigLoadList[mIndex++]));
        return;
    }
    mIndex = 0;
    TimerManager::Instance()->RemoveTimer(kTimer);
    completion();
}

}  // namespace kage
