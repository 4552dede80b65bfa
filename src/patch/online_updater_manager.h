// Fetches the files that the start-up patch leaves out into the base store. The scripts add it and start its check; it
// then begins by itself when the player is in the home village on Wi-Fi, and tells the game server when it has all.
#pragma once

#include "patch/background_downloader.h"

namespace kage {

class OnlineUpdaterManager : public BackgroundDownloader {
public:
    static constexpr std::string_view ServerOnlineRVL = "OnlineResVersion.xml";

    OnlineUpdaterManager() : BackgroundDownloader("", ServerOnlineRVL) {}

    static Ref<OnlineUpdaterManager> Instance() { return sInstance; }
    std::string GetOnlineRVL() const { return std::string(ServerOnlineRVL); }
    void StartLoadOnline() override;

    Action OnConnectResServerErrorEvent;

private:
    void OnCreated() override;
    void OnFrame() override;
    bool MayStart() const;

    void OnLocalListRead(bool found) override;
    void OnCheckFailed(const WebRequest& request) override;
    bool Fetch(const OnlineAssetData& entry, JobHandlers handlers) override;
    std::string VersionToWrite() const override { return mLocal.version; }
    void OnGaveUp() override;
    void OnFinished() override;

    static inline Ref<OnlineUpdaterManager> sInstance;
    // Real time.
    double mRestsUntil = 0;
};

}  // namespace kage
