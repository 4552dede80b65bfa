// Patches the packs of the high-resolution set at start-up, on a device that already has the set; the first copy comes
// through HighResUpdaterManager. It removes itself at the end.
#pragma once

#include "patch/patcher.h"

namespace kage {

class HighResUpdater : public Patcher {
public:
    HighResUpdater();

    void PrepareResource() override;
    void SetResServerUrl(std::string url) override { mServerRoot = std::move(url); }
    std::string GetRVL() const override;

    // True if there is a local list, and so something to patch.
    CheckUpdateDelegate CheckLocalFinishedEvent;

private:
    Routine CheckLocal();
};

}  // namespace kage
