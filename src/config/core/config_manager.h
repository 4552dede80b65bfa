// Runs the table loaders that must finish before the login scene exists, one at each tick of the timers.
#pragma once

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "engine/core/manager.h"

namespace kage {

using LoadAllConfigComplete = Action;

class ConfigManager : public Manager<ConfigManager> {
public:
    // Adds the loader unless it is listed. Only the completion of the call that starts a pass is kept; it runs at the
    // tick after the last loader. A pass begins with the first loader, however often that has run.
    void Register(Action action, LoadAllConfigComplete completion = {});
    void Clear();

private:
    void LoadConfigByFrameCB(const LoadAllConfigComplete& completion);

    List<Action> mConfigLoadList;
    int mIndex = 0;
};

}  // namespace kage
