// Owns the provider of the team members' positions, and puts the team's follow state back whenever the network
// callbacks are registered anew.
#pragma once

#include "base/annotations.h"
#include "base/shared.h"
#include "common/interfaces/i_data_provider_manager.h"

namespace kage {

class TeamPosSyncProvider;

class DataProviderManager : public IDataProviderManager {
public:
    using Interface = IDataProviderManager;
    NO_SCRIPT void ResetProviders() override { Reset(); }

    // The one registry, made with its provider on first use.
    PROPERTY static Shared<DataProviderManager> Instance();

    // Gives the registry a new, empty provider.
    void Initialize();
    // Forgets the positions and the follow state; the objects stay.
    static void Reset();

    Shared<TeamPosSyncProvider> teamPosSync;

private:
    static inline Shared<DataProviderManager> mInstance;
};

}  // namespace kage
