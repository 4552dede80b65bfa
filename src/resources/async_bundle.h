// The two stages of an asynchronous load: opening a bundle after its dependencies, and taking the asset out of it.
#pragma once

#include "resources/assets_bundle_data.h"

namespace kage {

class AssetRequest;
class BundleRequest;

// It calls nobody back: once the bundle is open it hands its callers to an AsyncRequest.
class NO_SCRIPT AsyncBundle {
public:
    AsyncBundle() = default;
    AsyncBundle(std::string path, std::string url);

    void AddCallBack(CallBackInfo caller) { mCallers.Add(std::move(caller)); }
    void Update();
    bool IsDone() const { return mState == LoadState::Loaded; }

private:
    using LoadState = AssetsBundleManager4::LoadState;

    // Starts to open whichever dependency nobody is opening.
    bool AreDependenciesOpen();
    bool WaitsFor(const std::string& url, List<std::string>& visited) const;
    void Finish(const AssetsBundleData& opened);

    std::string mPath;
    std::string mUrl;
    LoadState mState = LoadState::Init;
    List<std::string> mDependencies;
    // The locations of the dependencies that it is waiting for.
    List<std::string> mAwaited;
    Shared<BundleRequest> mRequest;
    List<CallBackInfo> mCallers;
};

class NO_SCRIPT AsyncRequest {
public:
    using AssetType = AssetsBundleManager4::AssetType;

    AsyncRequest() = default;
    AsyncRequest(std::string path, std::string url, Shared<BundleFile> file, AssetType type)
        : mPath(std::move(path)), mUrl(std::move(url)), mFile(std::move(file)), mType(type) {}

    bool Serves(std::string_view url, AssetType type) const { return mUrl == url && mType == type; }
    void AddCallBack(CallBackInfo caller) { mCallers.Add(std::move(caller)); }
    // Takes a step, and says whether the load has ended.
    bool Advance();
    void AnswerCallers() const;

private:
    std::string mPath;
    std::string mUrl;
    Shared<BundleFile> mFile;
    AssetType mType = AssetType::Obj;
    Shared<AssetRequest> mRequest;
    List<CallBackInfo> mCallers;
};

}  // namespace kage
