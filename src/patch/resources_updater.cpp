/*
 * Keeps the resource store in step with a server chosen from several roots. Preparation loads the
 * saved list or, failing that, adopts the packaged one. A check first asks for a list that is used
 * for its version alone, and goes on to the base class's full comparison only if the local version
 * is not shown to be current. The root index outlives a change of servers, and the server root is
 * rebuilt from it each time.
 */
#include "patch/resources_updater.h"

#include "base/files.h"
#include "base/log.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/location.h"
#include "engine/core/folders.h"
#include "engine/core/web_request.h"
#include "patch/store_layout.h"
#include "platform/plugins_manager.h"
#include "resources/stored_res_manager.h"

namespace kage {

ResourcesUpdater::ResourcesUpdater()
    : Patcher({.storeFolder = "",
               .listTimeoutSeconds = 15,
               .listErrorLabel = "OnUpdateVersionRes error:",
               .isVersioned = true}) {}

// The app version is part of the name, so a client with a new version looks for a different saved
// list, and takes the packaged one if there is none.
std::string ResourcesUpdater::GetRVL() const { return fmt::format("ResVersion{}.xml", GlobalData::AppVersion()); }

void ResourcesUpdater::PrepareResource() {
    ResetCounters();
    MoveStreamingAssets();
}

Routine ResourcesUpdater::MoveStreamingAssets() {
    co_await ParserLocalRVL();
    // Still unset if the saved list was absent or damaged.
    if (!mHoldsLocalList) CopyPackagedList();
    MoveResFinished();
}

void ResourcesUpdater::CopyPackagedList() {
    const std::string location = fmt::format("jar:file://{}/{}", Folders::Packaged(), GetRVL());
    const std::string text = ReadTextFile(PathOfLocation(location)).value_or("");
    std::optional<VersionList> list = VersionList::Parse(text);
    // Parsed before anything is written, so unusable text never reaches the store, and the list
    // stays marked as not held.
    if (!list) return LogManager::LogError("path load error:", location);

    WriteTextFile(LocalListPath(), text);
    // Read before the move below empties the list.
    GlobalData::ResVersion = list->version;
    mLocal = std::move(*list);
    mHoldsLocalList = true;
}

void ResourcesUpdater::SetResServerUrl(std::string path) {
    Log::Info("SetResServerUrl:{}", path);
    UseServers(PluginsManager::Instance()->GetResServer(), std::move(path));
}

void ResourcesUpdater::UseServers(List<std::string> roots, std::string path) {
    mRoots = std::move(roots);
    mServerRes = std::move(path);
    SetServerResRootPath();
}

void ResourcesUpdater::SetServerResRootPath() {
    // Without roots there is no server address at all, rather than a bare path.
    if (mRoots.IsEmpty()) return mServerRoot.reset();
    // Wraps round: with 3 roots, moving on from index 2 gives 3, which becomes 0. It also covers a
    // new, shorter set of roots.
    if (!mRoots.HasIndex(mRootIndex)) mRootIndex = 0;
    // Joined as they are; no slash is put between the two.
    mServerRoot = mRoots[mRootIndex] + mServerRes;
}

void ResourcesUpdater::MoveToNextServer() {
    ++mRootIndex;
    SetServerResRootPath();
}

// True means that the local store needs no update. An unset local version is tested first, so it
// leads to the full comparison even if the server's is empty too. Equal versions count as current,
// and so does a local one that is newer.
bool ResourcesUpdater::CompareVersion(std::string_view oldVersion, std::string_view newVersion) {
    if (oldVersion.empty()) return false;
    if (newVersion.empty()) return true;
    const auto held = ParseVersion(oldVersion);
    const auto offered = ParseVersion(newVersion);
    // Where the versions cannot tell, the full lists will.
    return held && offered && *offered <= *held;
}

Routine ResourcesUpdater::Check() {
    // The comparison below needs the local version, so the list is loaded before the server is
    // asked.
    co_await ParserLocalRVL();
    const std::string address = Address(GetServerAppRVL());
    Log::Info("OnUpdateAppVersionRes:{}", address);
    const Shared<WebRequest> request = RequestList(address);
    co_await request;

    const std::optional<VersionList> current = TakeList(*request, "OnUpdateAppVersionRes error:");
    if (!current) co_return;
    // Only the version is kept; the entries of this answer are not used.
    mServer = {.version = current->version};
    if (CompareVersion(mLocal.version, mServer.version)) co_return EndUpdate();
    co_await OnUpdateVersionRes();
}

void ResourcesUpdater::OnListRequested(const std::string& address) { Log::Info("OnUpdateVersionRes:{}", address); }

// No client could start from an empty store.
bool ResourcesUpdater::IsUsable(const VersionList& serverList) const { return !serverList.entries.IsEmpty(); }

std::string ResourcesUpdater::PathOf(const VersionAssetData& entry) const { return StorePathOf(entry); }

bool ResourcesUpdater::WriteAssetOnLocal(const VersionAssetData& entry, ByteView content) {
    // The same relative path serves in CountRoom, so the room is reckoned for the file that is
    // really written.
    return mWritten.Write(mStoreRoot + "/" + PathOf(entry), content);
}

void ResourcesUpdater::CountRoom(const VersionAssetData& entry, std::optional<ByteView> content, DiskRoom& room) const {
    // The list gives kilobytes. Widening comes before the multiplication, as 3,000,000 KB is
    // 3,072,000,000 bytes, too many for 32 signed bits.
    room.AddFile(PathOf(entry), content ? static_cast<int64_t>(content->size()) : int64_t{entry.size} * 1024);
}

// Films are played from their files, never opened as bundles.
std::string ResourcesUpdater::ProblemOf(const VersionAssetData& entry, ByteView content) const {
    if (IsVideoFolder(FolderOf(entry.name))) return "";
    return StoredResManager::ProblemOf(entry.name, content);
}

}  // namespace kage
