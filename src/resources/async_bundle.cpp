/*
 * Carries an asynchronous load through its two stages in small steps. AsyncBundle::Update waits
 * for the dependencies, opens the file, and lets Finish pass the callers to Bundle::GetObjAsync.
 * AsyncRequest::Advance is then repeated until it returns true, after which AnswerCallers delivers
 * the asset.
 */
#include "resources/async_bundle.h"

#include "base/log.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/bundle_file.h"
#include "resources/bundle.h"

namespace kage {

AsyncBundle::AsyncBundle(std::string path, std::string url)
    : mPath(std::move(path)), mUrl(std::move(url)), mDependencies(Bundle::GetAllDependencies(mPath)) {}

// Not to be run again once IsDone is true: it would count another use and hand its callers on
// twice.
void AsyncBundle::Update() {
    if (mState == LoadState::LoadAssetBundle) {
        if (mRequest->IsDone()) Finish(*Bundle::AddLoaded(mUrl, mPath, mRequest->Result()));
        return;
    }
    if (!AreDependenciesOpen()) return;
    // The bundle may have been opened elsewhere while this one waited; then a use is counted
    // instead of opening the file twice.
    if (const Shared<AssetsBundleData> open = Bundle::InLoaded(mUrl)) {
        ++open->depIndex;
        Finish(*open);
    } else {
        mState = LoadState::LoadAssetBundle;
        mRequest = BundleFile::OpenAsync(mUrl);
    }
}

bool AsyncBundle::AreDependenciesOpen() {
    mAwaited.Clear();
    for (const std::string& name : mDependencies) {
        const std::string url = Bundle::UrlOf(name);
        if (url == mUrl || Bundle::InLoaded(url)) continue;
        const Shared<AsyncBundle> opening = Bundle::InLoading(url);
        List<std::string> visited;
        // Breaks cycles. If a needs b and b needs a, a starts b and waits for it; b then finds a
        // waiting for b, leaves it out and opens first.
        if (!(opening ? opening : Bundle::Add(name, url))->WaitsFor(mUrl, visited)) mAwaited.Add(url);
    }
    return mAwaited.IsEmpty();
}

bool AsyncBundle::WaitsFor(const std::string& url, List<std::string>& visited) const {
    // A record seen before adds nothing new, and stopping here keeps a cycle from recursing for
    // ever.
    if (!visited.AddUnique(mUrl)) return false;
    return std::ranges::any_of(mAwaited, [&](const std::string& awaited) {
        const Shared<AsyncBundle> record = Bundle::InLoading(awaited);
        return awaited == url || (record && record->WaitsFor(url, visited));
    });
}

void AsyncBundle::Finish(const AssetsBundleData& opened) {
    mState = LoadState::Loaded;
    for (const CallBackInfo& caller : mCallers) Bundle::GetObjAsync(opened.ab, caller, mPath, mUrl);
}

bool AsyncRequest::Advance() {
    if (!mFile) return true;
    if (mRequest) return mRequest->IsDone();
    // In a cycle one bundle has to open ahead of what it needs, but its asset cannot.
    if (!Bundle::IsOpeningDependencyOf(mPath)) {
        mRequest = BundleFile::LoadAsync(mFile, std::string(FileNameOf(mPath)), mType == AssetType::Sprite);
    }
    return false;
}

void AsyncRequest::AnswerCallers() const {
    if (!mFile) Log::Error("assetbundle null:{}", mPath);
    // Without a file the callers still get their answer, an empty asset.
    const Any asset = mRequest ? mRequest->Result() : Any();
    for (const CallBackInfo& caller : mCallers) {
        Guarded(typeid(AsyncRequest), mPath, [&] { caller.Answer(mPath, asset); });
    }
}

}  // namespace kage
