/*
 * Sets up the shared patcher for the high-resolution store and reports whether there is a local
 * list to patch.
 */
#include "patch/high_res_updater.h"

#include "patch/store_layout.h"

namespace kage {

HighResUpdater::HighResUpdater()
    : Patcher({.storeFolder = kHighResFolder,
               .listTimeoutSeconds = 5,
               .listErrorLabel = "OnUpdateVersionRes error:",
               .isVersioned = true}) {}

std::string HighResUpdater::GetRVL() const { return std::string(kHighResList); }

void HighResUpdater::PrepareResource() {
    ResetCounters();
    CheckLocal();
}

Routine HighResUpdater::CheckLocal() {
    co_await ParserLocalRVL();
    // Raised after the wait, so listeners get the result of the parsing.
    CheckLocalFinishedEvent(mHoldsLocalList);
}

}  // namespace kage
