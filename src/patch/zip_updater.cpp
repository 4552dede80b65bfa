/*
 * Sets up the base patcher for an unversioned list, and resets the counters before it reads the
 * local list.
 */
#include "patch/zip_updater.h"

#include "common/player_prefs_manager.h"

namespace kage {

ZipUpdater::ZipUpdater()
    : Patcher({.storeFolder = "",
               .listTimeoutSeconds = 5,
               .listErrorLabel = "OnUpdateZipVersionRes error:",
               .isVersioned = false}) {}

void ZipUpdater::PrepareResource() {
    ResetCounters();
    ParserLocalRVL();
}

void ZipUpdater::SetResServerUrl(std::string url) {
    // The quality is read during this call, so a later change of it needs another call.
    mServerRoot = url + "/" + PlayerPrefsManager::Instance()->GameOptions_DefaultQuality();
}

}  // namespace kage
