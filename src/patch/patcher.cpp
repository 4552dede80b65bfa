#include "patch/patcher.h"

#include <algorithm>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "engine/core/folders.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/web_request.h"
#include "patch/com_tool.h"
#include "patch/pack.h"
#include "patch/store_layout.h"

namespace kage {
namespace {

constexpr int kAttemptsAtAFile = 5;
// A server that sends a damaged bundle with a matching MD5 sends it again, unless the first was damaged on the way.
constexpr int kAttemptsAtAnUnopenableFile = 2;
constexpr double kRetryPauseSeconds = 1;
// The list is saved after a file, unless it has only just been: a save waits for the disk, and would take many times
// longer than a small file from a fast server.
constexpr double kShortestSaveGapSeconds = 0.5;

}  // namespace

Patcher::Patcher(const Rules& rules) : mStoreRoot(Folders::Data().append(rules.storeFolder)), mRules(rules) {}

Routine Patcher::ParserLocalRVL() {
    if (mHoldsLocalList) co_return;
    co_await NextFrame{};
    if (std::optional<VersionList> list = VersionList::Read(LocalListPath())) {
        mLocal = std::move(*list);
        mHoldsLocalList = true;
        // A later start shows what the store holds until a patch ends; the first patcher to read its list tells it.
        if (mRules.isVersioned && GlobalData::ResVersion.empty()) GlobalData::ResVersion = mLocal.version;
    } else if (mRules.isVersioned) {
        // As on every first start.
        LogManager::Log("file not exist:", LocalListPath());
    }
}

void Patcher::CheckUpdater() {
    if (!mServerRoot) {
        LogManager::LogError("Resources Server Url is null...");
        return Stop(0, false);
    }
    mWork.Stop();
    ResetCounters();
    mQueue.Clear();
    mLackOfRoom.reset();
    mWork = Check();
}

std::string Patcher::Address(std::string_view name) const {
    return ComTool::FormatTickUrl(AddressOf(mServerRoot.value_or(""), name));
}

Shared<WebRequest> Patcher::RequestList(const std::string& address) const {
    return WebRequest::Get(address, mRules.listTimeoutSeconds)->Send();
}

std::string Patcher::GetAssetLocalPath(const VersionAssetData& entry, std::string_view md5) const {
    VersionAssetData named = entry;
    named.md5 = md5;
    return mStoreRoot + "/" + PathOf(named);
}

std::string Patcher::GetAssetServerPath(const VersionAssetData& entry, std::string_view md5) const {
    VersionAssetData named = entry;
    named.md5 = md5;
    return AddressOf(mServerRoot.value_or(""), PathOf(named));
}

std::string Patcher::GetMd5(ByteView content) { return Md5Text(content); }

std::optional<VersionList> Patcher::ParserResVersionList(std::string_view text) { return VersionList::Parse(text); }

std::optional<VersionList> Patcher::TakeList(const WebRequest& request, std::string_view errorLabel) {
    std::optional<VersionList> list = request.IsOk() ? ParserResVersionList(request.Text()) : std::nullopt;
    if (list && !list->hasRefusedEntries) return list;

    Log::Error("{}{}", errorLabel, request.Url());
    MoveToNextServer();
    if (list) {
        GiveUp(PatchError::WriteFailed);
    } else {
        // A whole answer of 200 that is no list is the client's verdict; any other is the server's.
        Stop(request.Status(), request.IsOk());
    }
    return std::nullopt;
}

Routine Patcher::OnUpdateVersionRes() {
    co_await ParserLocalRVL();
    const std::string address = Address(GetServerRVL());
    OnListRequested(address);
    const Shared<WebRequest> request = RequestList(address);
    co_await request;

    std::optional<VersionList> list = TakeList(*request, mRules.listErrorLabel);
    if (!list) co_return;
    if (!IsUsable(*list)) {
        Log::Error("{}{}", mRules.listErrorLabel, address);
        MoveToNextServer();
        co_return Stop(request->Status(), true);
    }
    mServer = std::move(*list);
    co_await NextFrame{};

    CompareWithRVL();
    if (mQueue.IsEmpty()) co_return EndUpdate();
    // Done with, so that the listener may start the fetching at once.
    mWork = {};
    CheckUpdateEvent(true);
}

void Patcher::CompareWithRVL() {
    mQueue = mServer.MissingFrom(mLocal);
    mTally = {.queuedCount = mQueue.Count()};
    for (const Shared<VersionAssetData>& entry : mQueue) mTally.queuedSize += entry->size;
}

void Patcher::StartUpdate() {
    if (!mQueue.IsEmpty()) UpdateResNext();
}

void Patcher::UpdateResNext() {
    if (!mWork.IsRunning()) mWork = UpdateNewRes();
}

Routine Patcher::UpdateNewRes() {
    std::optional<FileStream> stream;
    // The head's failed tries, of each kind apart: a download that failed, stalled or came damaged says nothing of
    // whether the server's file opens, so it uses up none of the tries of one that came whole and would not open.
    int failedDownloads = 0;
    int unopenableDownloads = 0;
    mLongestListText = LongestListText();
    while (!mQueue.IsEmpty()) {
        if (!stream) stream.emplace(OrdersOfQueue());
        co_await NextFrame{};

        std::optional<Fault> fault;
        for (const FileStream::Arrival& arrival : stream->Take()) {
            fault = FaultOf(arrival, *mQueue[0]);
            if (fault) break;
            if (!StoreHead(arrival.response.body)) co_return GiveUpWriting(arrival.response.body);
            failedDownloads = unopenableDownloads = 0;
        }
        if (!fault) continue;

        stream.reset();
        const bool isUnopenable = fault->code == PatchError::Unopenable;
        int& failures = isUnopenable ? unopenableDownloads : failedDownloads;
        const int attempts = isUnopenable ? kAttemptsAtAnUnopenableFile : std::max(kAttemptsAtAFile, ServerCount());
        if (++failures >= attempts) co_return GiveUp(fault->code, fault->isOwnCode);
        ReportRetry(fault->code);
        co_await RealSeconds{kRetryPauseSeconds};
    }
    EndUpdate();
}

std::vector<FileStream::Order> Patcher::OrdersOfQueue() const {
    std::vector<FileStream::Order> orders;
    for (const Shared<VersionAssetData>& entry : mQueue)
        orders.push_back({ComTool::FormatTickUrl(GetAssetServerPath(*entry, entry->md5)), entry->md5});
    return orders;
}

std::optional<Patcher::Fault> Patcher::FaultOf(const FileStream::Arrival& arrival, const VersionAssetData& entry) {
    if (arrival.isIntact) {
        const std::string problem = ProblemOf(entry, arrival.response.body);
        if (problem.empty()) return std::nullopt;
        Log::Warning("{} cannot be opened, and is not stored: {}", arrival.url, problem);
        MoveToNextServer();
        return Fault{PatchError::Unopenable};
    }
    if (arrival.response.isStalled) {
        Log::Warning("The download of {} has stalled", arrival.url);
        MoveToNextServer();
        return Fault{PatchError::Stalled};
    }
    if (!arrival.response.IsOk()) {
        Log::Warning("404:{}", arrival.url);
        MoveToNextServer();
        // The status itself, where the patcher passes it on, is the server's answer and no verdict of the client's.
        const int code = ErrorCodeOf(arrival.response.status);
        return Fault{code, code != arrival.response.status};
    }
    LogManager::LogWarning("CheckDataValid Error:", entry.name);
    return Fault{PatchError::WrongMd5};
}

bool Patcher::StoreHead(ByteView content) {
    if (!HasRoomForHead(content) || !WriteAssetOnLocal(*mQueue[0], content)) return false;
    const Shared<VersionAssetData> entry = mQueue.RemoveAt(0);
    UpdateLocalRVL(entry);
    ++mTally.storedCount;
    mTally.storedSize += entry->size;
    OnUpdatingEvent();
    return true;
}

bool Patcher::HasRoomForHead(ByteView content) {
    const auto isRoomEnough = [&] {
        DiskRoom room(mStoreRoot);
        CountRoom(*mQueue[0], content, room);
        CountListRoom(room);
        const std::optional<uint64_t> free = Folders::FreeBytes(mStoreRoot);
        const std::optional<uint64_t> freeEntries = room.FreeEntries();
        return (!free || std::cmp_greater_equal(*free, room.Bytes())) &&
               (!freeEntries || std::cmp_greater_equal(*freeEntries, room.Entries()));
    };
    if (isRoomEnough()) return true;
    // Saving gives back the room of the files that the list stops naming.
    if (!mHasUnsavedChanges) return false;
    WriteLocalRVL();
    return isRoomEnough();
}

int64_t Patcher::LongestListText() const {
    const auto textWeight = [](const VersionAssetData& entry) {
        return entry.md5.size() + std::to_string(entry.size).size();
    };
    VersionList longest{.version = std::max(mLocal.version, mServer.version,
                                            [](const auto& a, const auto& b) { return a.size() < b.size(); }),
                        .entries = mLocal.entries};
    for (const Shared<VersionAssetData>& entry : mQueue) {
        const Shared<VersionAssetData> held = longest.entries.Get(entry->name);
        if (!held || textWeight(*entry) > textWeight(*held)) longest.entries.Set(entry->name, entry);
    }
    using Form = VersionList::Form;
    return static_cast<int64_t>(longest.ToText(mRules.isVersioned ? Form::Plain : Form::Unversioned).size());
}

void Patcher::CountListRoom(DiskRoom& room) const {
    room.AddReplacement(mLongestListText, FileSize(LocalListPath()).value_or(0));
}

int64_t Patcher::RoomForRest(std::optional<ByteView> headContent) const {
    DiskRoom room(mStoreRoot);
    for (const Shared<VersionAssetData>& entry : mQueue) {
        CountRoom(*entry, entry == mQueue[0] ? headContent : std::nullopt, room);
    }
    CountListRoom(room);
    return room.Bytes();
}

std::string Patcher::PathOf(const VersionAssetData& entry) const { return Md5PathOf(entry); }

// The lists give sizes in kilobytes.
void Patcher::CountRoom(const VersionAssetData& entry, std::optional<ByteView> content, DiskRoom& room) const {
    const std::optional<std::vector<PackRecord>> records = content ? ReadPack(*content) : std::nullopt;
    if (!records) return room.AddFile("", int64_t{entry.size} * 1024);
    for (const PackRecord& record : *records) room.AddFile(record.name, static_cast<int64_t>(record.data.size()));
}

bool Patcher::WriteAssetOnLocal(const VersionAssetData&, ByteView content) { return Unpack(content, mStoreRoot); }

void Patcher::UpdateLocalRVL(const Shared<VersionAssetData>& entry) {
    const Shared<VersionAssetData> former = mLocal.entries.Get(entry->name);
    mLocal.entries.Set(entry->name, entry);
    mHoldsLocalList = true;
    if (former) mSuperseded.Add(former);
    mHasUnsavedChanges = true;
    if (Time::RealNow() >= mNextSave) WriteLocalRVL();
}

void Patcher::WriteLocalRVL() {
    if (!mHasUnsavedChanges || mLocal.entries.IsEmpty() || !mWritten.Flush()) return;
    using Form = VersionList::Form;
    const bool isSaved =
        WriteTextFile(LocalListPath(), mLocal.ToText(mRules.isVersioned ? Form::Plain : Form::Unversioned));
    mNextSave = Time::RealNow() + kShortestSaveGapSeconds;
    if (!isSaved) return;

    mHasUnsavedChanges = false;
    for (const Shared<VersionAssetData>& former : std::exchange(mSuperseded, {})) DeleteUnlessListed(*former);
}

// Two names in one folder share a file when their content is the same.
void Patcher::DeleteUnlessListed(const VersionAssetData& former) {
    if (!mRules.isVersioned) return;
    const std::string path = PathOf(former);
    for (const auto& [name, entry] : mLocal.entries) {
        if ((entry->md5 == former.md5 || name == former.name) && PathOf(*entry) == path) return;
    }
    DeleteAsset(mStoreRoot + "/" + path);
}

bool Patcher::DeleteAsset(const std::string& path) {
    if (RemoveFile(path)) return true;
    LogManager::LogError("cannot delete ", path);
    SendErrorCode(PatchError::DeleteFailed);
    return false;
}

void Patcher::EndUpdate() {
    if (mRules.isVersioned) GlobalData::ResVersion = mLocal.version = mServer.version;
    DeleteLowVersionRes();
    RemoveDraftsOf(LocalListPath());
    mHasUnsavedChanges = true;
    WriteLocalRVL();
    RemoveUpdater();
}

// The files go only once a saved list has stopped naming them.
void Patcher::DeleteLowVersionRes() {
    // A patch that ends at the version check has seen none of the server's entries.
    if (!mRules.isVersioned || mServer.entries.IsEmpty()) return;
    for (const Shared<VersionAssetData>& entry : mLocal.entries.Values()) {
        if (mServer.entries.Contains(entry->name)) continue;
        mLocal.entries.Remove(entry->name);
        mSuperseded.Add(entry);
    }
}

void Patcher::RemoveUpdater() {
    mLocal.entries.Clear();
    mHoldsLocalList = false;
    mServer.entries.Clear();
    OnPatchEnded();
}

void Patcher::OnPatchEnded() {
    SceneObject::Destroy(Ref<Component>(this));
    CheckUpdateEvent(false);
}

void Patcher::ReportRetry(int code) {
    LogManager::LogWarning(code);
    UpdateErrorEvent(code);
}

void Patcher::SendErrorCode(int code) {
    LogManager::LogError(code);
    UpdateErrorEvent(code);
}

void Patcher::GiveUp(int code, bool isOwnCode) {
    WriteLocalRVL();
    SendErrorCode(code);
    Stop(code, isOwnCode);
}

void Patcher::GiveUpWriting(ByteView headContent) {
    // Before the count, which the saved list's size and the files that it stops naming change.
    WriteLocalRVL();
    const int64_t needed = RoomForRest(headContent);
    const std::optional<uint64_t> free = Folders::FreeBytes(mStoreRoot);
    if (free && std::cmp_less(*free, needed)) {
        Log::Error("{} has {} bytes free, and the rest of the patch needs {}", mStoreRoot, *free, needed);
        mLackOfRoom = NoRoom{mStoreRoot, needed};
    }
    GiveUp(PatchError::WriteFailed);
}

void Patcher::Stop(int64_t code, bool isOwnCode) {
    mHasOwnCode = isOwnCode;
    OnConnectResServerErrorEvent(code);
}

}  // namespace kage
