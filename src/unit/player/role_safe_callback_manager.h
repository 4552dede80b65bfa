// Holds calls back until the local player's unit can take them.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class RoleSafeCallbackManager : public Manager<RoleSafeCallbackManager> {
public:
    void BandProp(std::string_view prop, Delegate<void(const Any&)> callback, bool FirstCall);
    void SafeReset();
};

}  // namespace kage
