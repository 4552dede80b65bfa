// The social data providers, for the session, which resets them as it drops the network: DataProviderManager
// (social/data_provider_manager.h) implements it.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IDataProviderManager {
public:
    // Its Reset.
    virtual void ResetProviders() = 0;

protected:
    ~IDataProviderManager() = default;
};

}  // namespace kage
