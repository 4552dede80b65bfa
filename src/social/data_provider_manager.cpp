/*
 * Creates the registry on first use and clears the team's state through it.
 */
#include "social/data_provider_manager.h"

#include "engine/core/installed.h"
#include "social/team_data_provider.h"
#include "social/team_pos_sync_provider.h"

namespace kage {

namespace {

const InstalledForGood<DataProviderManager> gInstalled;

}  // namespace

Shared<DataProviderManager> DataProviderManager::Instance() {
    if (!mInstance) {
        // Stored before Initialize runs, so that a call to Instance from within it finds this
        // object instead of making another.
        mInstance = MakeShared<DataProviderManager>();
        mInstance->Initialize();
    }
    return mInstance;
}

void DataProviderManager::Initialize() { teamPosSync = MakeShared<TeamPosSyncProvider>(); }

void DataProviderManager::Reset() {
    // Going through Instance makes sure the provider exists, even when nothing has used the
    // registry yet.
    Instance()->teamPosSync->Clear();
    TeamDataProvider::Clear();
}

}  // namespace kage
