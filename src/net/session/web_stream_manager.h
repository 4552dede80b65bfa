// Loads the remote configuration and the documents it names.
#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "engine/core/manager.h"

namespace kage {

class WebStreamManager : public Manager<WebStreamManager> {
public:
    void LoadAllWebConfig(Action complete, Delegate<void(int64_t)> error);
};

}  // namespace kage
