// Fetches the whole high-resolution set in the background, when the scripts ask for it, and then raises
// FinashHighResLoad.
#pragma once

#include <cstdint>

#include "patch/background_downloader.h"
#include "patch/store_layout.h"

namespace kage {

// With the HTTP status, or 0 if no answer came.
using LongDelegate = Delegate<void(int64_t code)>;

class HighResUpdaterManager : public BackgroundDownloader {
public:
    HighResUpdaterManager();

    static constexpr std::string_view ServerHighRVL = kHighResList;

    static Ref<HighResUpdaterManager> Instance() { return sInstance; }
    std::string GetHighRVL() const { return std::string(ServerHighRVL); }
    // The store holds the whole current set.
    PROPERTY bool HasHighRes() const { return mHasHighRes; }

    LongDelegate OnConnectResServerErrorEvent;

private:
    void OnCreated() override;
    void OnLocalListRead(bool found) override;
    void OnCheckFailed(const WebRequest& request) override;
    void OnChecked() override { mHasHighRes = !NeedOnlineLoad(); }
    bool Fetch(const OnlineAssetData& entry, JobHandlers handlers) override;
    std::string VersionToWrite() const override { return mServerVersion; }
    void OnFinished() override;

    static inline Ref<HighResUpdaterManager> sInstance;
    bool mHasHighRes = false;
};

}  // namespace kage
