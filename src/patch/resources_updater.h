// The base patch: brings the store of bundles and films up to the resource server's version. It removes itself at the
// end.
#pragma once

#include "patch/patcher.h"

namespace kage {

class ResourcesUpdater : public Patcher {
public:
    ResourcesUpdater();

    // Sees that there is a local list, which on a first start is a copy of the packaged one.
    void PrepareResource() override;
    // `path` follows each of the host's resource-server roots, which are tried in turn.
    void SetResServerUrl(std::string path) override;
    NO_SCRIPT void UseServers(List<std::string> roots, std::string path);
    void SetServerResRootPath();

    std::string GetRVL() const override;
    // A list on the server that gives only the version.
    std::string GetServerAppRVL() const { return "App" + GetRVL(); }

    // True when no update is needed.
    static bool CompareVersion(std::string_view oldVersion, std::string_view newVersion);

    // The local list is ready.
    Event<void()> MoveResFinishedEvent;

private:
    Routine MoveStreamingAssets();
    void MoveResFinished() { MoveResFinishedEvent(); }
    void CopyPackagedList();

    Routine Check() override;
    void OnListRequested(const std::string& address) override;
    bool IsUsable(const VersionList& serverList) const override;
    std::string PathOf(const VersionAssetData& entry) const override;
    bool WriteAssetOnLocal(const VersionAssetData& entry, ByteView content) override;
    std::string ProblemOf(const VersionAssetData& entry, ByteView content) const override;
    void CountRoom(const VersionAssetData& entry, std::optional<ByteView> content, DiskRoom& room) const override;
    int ErrorCodeOf(int statusOfFailedFile) const override { return statusOfFailedFile; }
    int ServerCount() const override { return mRoots.Count(); }
    void MoveToNextServer() override;

    List<std::string> mRoots;
    int mRootIndex = 0;
    std::string mServerRes;
};

}  // namespace kage
