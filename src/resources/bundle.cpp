/*
 * Loads assets out of bundles, at once or over several frames, and shares open bundles and loads
 * in flight among their callers. An asynchronous caller joins a request for the asset if the
 * bundle is open, and otherwise joins or starts the opening of the bundle. OnUpdate advances both
 * kinds of work and returns finished records to the pool. All state lies in one global set of
 * tables, which Init replaces whole, so SetMD5 and SetManifest must come after it.
 */
#include "resources/bundle.h"

#include "base/log.h"
#include "engine/assets/bundle_file.h"
#include "engine/canvas/sprite.h"
#include "resources/ab_manifest.h"
#include "resources/aollector.h"
#include "resources/async_bundle.h"

namespace kage {
namespace {

struct Tables {
    FileStore store;
    VersionIndex index;
    Shared<ABManifest> manifest;
    // By location.
    Map<std::string, Shared<AssetsBundleData>> opened;
    Map<std::string, Shared<AsyncBundle>> opening;
    List<Shared<AsyncRequest>> requests;
} gTables;

// The pooled record is overwritten whole, so nothing of its former use remains.
template <class Record>
Shared<Record> FromPool(Record fresh) {
    const Shared<Record> record = Aollector::GetObject<Record>();
    *record = std::move(fresh);
    return record;
}

// The record is emptied before it goes back, so that while idle it does not hold on to callbacks
// or a bundle.
template <class Record>
void ReturnToPool(const Shared<Record>& record) {
    *record = {};
    Aollector::CollectObject(record);
}

// Counts a use of the bundle if it is open.
Shared<AssetsBundleData> UseIfOpen(std::string_view url) {
    const Shared<AssetsBundleData> open = Bundle::InLoaded(url);
    if (open) ++open->depIndex;
    return open;
}

Shared<AssetsBundleData> OpenNow(std::string_view path, std::string_view url) {
    return Bundle::AddLoaded(url, path, BundleFile::Open(url));
}

void LoadNow(const std::string& path, const std::string& url, const CallBackInfo& caller) {
    const Shared<AssetsBundleData> open = UseIfOpen(url);
    // A bundle that is open already has one more use counted, while one opened here starts with
    // the count of a new record.
    const Shared<BundleFile> file = (open ? open : OpenNow(path, url))->ab;
    if (caller.assetType == AssetsBundleManager4::AssetType::Sprite) {
        return caller.callback(StoredResManager::GetSprite(file, path), caller.obj);
    }
    // Only a bundle that this call has opened goes on to open its dependencies.
    if (open) return caller.callback(StoredResManager::GetObj(file, path), caller.obj);

    for (const std::string& dependency : Bundle::GetAllDependencies(path)) {
        const std::string dependencyUrl = Bundle::UrlOf(dependency);
        // A dependency that is open already just gains a use.
        if (!UseIfOpen(dependencyUrl)) OpenNow(dependency, dependencyUrl);
    }
    caller.Answer(path, StoredResManager::GetObj(file, path));
}

void StepRequests() {
    // Works on a snapshot, because callbacks run by AnswerCallers can change the list. Remove
    // fails for a request that has left the list in the meantime, for instance because a callback
    // ran Init, and that request is passed over.
    for (const Shared<AsyncRequest>& request : gTables.requests.Snapshot()) {
        // It leaves the list first, so that a caller who asks again does not join a request that is over.
        if (!request->Advance() || !gTables.requests.Remove(request)) continue;
        request->AnswerCallers();
        ReturnToPool(request);
    }
}

}  // namespace

void Bundle::Init(FileStore store) { gTables = {.store = std::move(store)}; }

// A new index can give a path another MD5 and so another location, and open bundles are filed by
// location.
void Bundle::SetMD5(VersionIndex index) {
    gTables.index = std::move(index);
    gTables.opened.Clear();
}

void Bundle::SetManifest(Shared<ABManifest> manifest) { gTables.manifest = std::move(manifest); }

bool Bundle::InMD5(std::string_view path) { return gTables.index.Contains(path); }

std::string Bundle::UrlOf(std::string_view path) {
    const Shared<VersionAssetData> entry = gTables.index.Get(path);
    return entry ? gTables.store.LocationOf(*entry) : "";
}

List<std::string> Bundle::GetAllDependencies(std::string_view path) {
    List<std::string> names = gTables.manifest ? gTables.manifest->GetAllDependencies(path) : List<std::string>();
    names.RemoveIf([&](const std::string& name) {
        if (!InMD5(name)) Log::Error("{} depends on {}, which the index lacks", path, name);
        return !InMD5(name);
    });
    return names;
}

Shared<AssetsBundleData> Bundle::InLoaded(std::string_view url) { return gTables.opened.Get(url); }

// If the location is taken, the earlier record stays and the file passed in is not recorded, so
// callers must go on with the returned record.
Shared<AssetsBundleData> Bundle::AddLoaded(std::string_view url, std::string_view path, Shared<BundleFile> file) {
    gTables.opened.TryAdd(url, MakeShared<AssetsBundleData>(AssetsBundleData{.name = std::string(path), .ab = file}));
    return InLoaded(url);
}

Shared<AsyncBundle> Bundle::InLoading(std::string_view url) { return gTables.opening.Get(url); }

// Asks the manifest directly instead of GetAllDependencies, so names that the index lacks are not
// logged here.
bool Bundle::IsOpeningDependencyOf(std::string_view path) {
    if (gTables.opening.IsEmpty() || !gTables.manifest) return false;
    return std::ranges::any_of(gTables.manifest->GetAllDependencies(path),
                               [](const std::string& name) { return gTables.opening.Contains(UrlOf(name)); });
}

// Overwrites a record that is already opening at this location, and its waiting callers with it,
// so check InLoading first, as Load does.
Shared<AsyncBundle> Bundle::Add(const std::string& path, const std::string& url) {
    return gTables.opening[url] = FromPool(AsyncBundle(path, url));
}

void Bundle::GetObjAsync(Shared<BundleFile> file, const CallBackInfo& caller, const std::string& path,
                         const std::string& url) {
    // Two callers who want the same location as the same asset type share one request and get one
    // callback each. Another asset type gets a request of its own.
    Shared<AsyncRequest> request =
        gTables.requests.FirstWhere([&](const auto& listed) { return listed->Serves(url, caller.assetType); });
    if (!request) request = gTables.requests.Add(FromPool(AsyncRequest(path, url, std::move(file), caller.assetType)));
    request->AddCallBack(caller);
}

void Bundle::Load(const std::string& path, const CallBackInfo& caller, bool async) {
    const std::string url = UrlOf(path);
    // An unknown path is answered with null before Load returns, even for an asynchronous caller.
    if (url.empty()) return caller.callback({}, caller.obj);
    if (!async) return LoadNow(path, url, caller);

    if (const Shared<AssetsBundleData> open = UseIfOpen(url)) return GetObjAsync(open->ab, caller, path, url);
    const Shared<AsyncBundle> opening = InLoading(url);
    (opening ? opening : Add(path, url))->AddCallBack(caller);
}

void Bundle::OnUpdate() {
    // Requests step before openings, so a request that is added while a bundle finishes opening
    // takes its first step in the next call.
    StepRequests();
    for (const auto& url : gTables.opening.Keys()) {
        const Shared<AsyncBundle> record = InLoading(url);
        record->Update();
        if (!record->IsDone()) continue;
        // The record leaves the table before it is emptied, so that no caller can join a record
        // that is back in the pool.
        gTables.opening.Remove(url);
        ReturnToPool(record);
    }
}

}  // namespace kage
