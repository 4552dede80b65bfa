// Fetches the packs of the player's default quality, and unpacks them into the data folder under their own names. It
// deletes nothing, and stays on its object after the end.
#pragma once

#include "patch/patcher.h"

namespace kage {

class ZipUpdater : public Patcher {
public:
    static constexpr std::string_view RVL = "ZipResVersion.xml";

    ZipUpdater();

    void PrepareResource() override;
    void SetResServerUrl(std::string url) override;
    std::string GetRVL() const override { return std::string(RVL); }

    // In place of CheckUpdateEvent(false).
    UpdateStateDelegate EndUpdateEvent;

private:
    void OnPatchEnded() override { EndUpdateEvent(); }
};

}  // namespace kage
