/*
 * Compares a store's local list with the server's, queues what is missing and loads it file by
 * file while the game runs. PrepareResource starts the check, which rebuilds the queue;
 * StartLoadOnline starts the loop that hands the queue's head to a job, waits for its report and
 * then records the file in the local list. The check and the loop are separate routines that share
 * the queue and the list in memory, so each may find them changed after a wait. Subclasses supply
 * the transfer, the version to write and the reactions to the results.
 */
#include "patch/background_downloader.h"

#include <atomic>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/folders.h"
#include "engine/core/web_request.h"
#include "patch/com_tool.h"
#include "patch/no_room.h"
#include "patch/store_layout.h"

namespace kage {
namespace {

constexpr float kListTimeoutSeconds = 3;
constexpr int kAttemptsAtAFile = 3;
constexpr double kRetryPauseSeconds = 2;

// What a job's thread tells the routine that waits for it.
struct JobReport {
    std::atomic<int> kilobytes = 0;
    std::atomic<JobOutcome> outcome = JobOutcome::Failed;
    std::atomic<bool> isDone = false;

    bool IsDone() const { return isDone; }
};

// Both handlers share ownership of the report, so it stays valid for the job even if the waiting
// routine ends first. The outcome is stored before isDone, so whoever sees isDone set also reads
// the final outcome.
JobHandlers HandlersFor(const Shared<JobReport>& report) {
    return {.onComplete = [report](JobOutcome outcome) { report->outcome = outcome, report->isDone = true; },
            .onProgress = [report](int kilobytes) { report->kilobytes = kilobytes; }};
}

}  // namespace

BackgroundDownloader::BackgroundDownloader(std::string_view storeFolder, std::string_view listName)
    : mStoreRoot(Folders::Data().append(storeFolder)), mListName(listName) {}

void BackgroundDownloader::OnCreated() {
    mThreads = MutiThreadManager::Instance();
    if (!mThreads) mThreads = Object()->AddComponent<MutiThreadManager>();
}

std::string BackgroundDownloader::LocalListPath() const { return fmt::format("{}/{}", mStoreRoot, mListName); }

void BackgroundDownloader::PrepareResource(std::string url) {
    mServerRoot = std::move(url);
    mQueuedCount = mQueuedSize = mStoredCount = mStoredSize = 0;
    // The flag stays set after the last file, so it is cleared here when no loop runs. A running
    // loop keeps its flag and goes on with the new queue.
    if (!mLoading.IsRunning()) IsLoading = false;
    // Two checks running side by side would both add their sizes to mQueuedSize.
    mChecking.Stop();
    mChecking = Check();
}

Routine BackgroundDownloader::Check() {
    co_await NextFrame{};
    std::optional<VersionList> local = VersionList::Read(LocalListPath());
    OnLocalListRead(local.has_value());
    // While loading, the list in memory is ahead of the file.
    if (!mLoading.IsRunning()) mLocal = std::move(local).value_or(VersionList{});

    const Shared<WebRequest> request =
        WebRequest::Get(ComTool::FormatTickUrl(AddressOf(mServerRoot, mListName)), kListTimeoutSeconds);
    co_await request->Send();
    const std::optional<VersionList> server = request->IsOk() ? VersionList::Parse(request->Text()) : std::nullopt;
    // A failed request, a text that does not parse and a list with refused entries all end the
    // check here, with the queue as it was and no success event.
    if (!server || server->hasRefusedEntries) co_return OnCheckFailed(*request);
    mServerVersion = server->version;
    co_await NextFrame{};

    mQueue = server->MissingFrom(mLocal);
    mQueuedCount = mQueue.Count();
    for (const Shared<OnlineAssetData>& entry : mQueue) mQueuedSize += entry->size;
    OnChecked();
    OnConnectResServerSuccessEvent();
}

void BackgroundDownloader::StartLoadOnline() {
    if (mQueue.IsEmpty()) return;
    if (mLoading.IsRunning()) {
        IsLoading = true;
    } else if (mThreads->LoadStatus() == TreadStatus::DONE && mThreads->WriteStatus() == TreadStatus::DONE) {
        // Set before LoadQueue is called, because its loop condition tests the flag.
        IsLoading = true;
        mLoading = LoadQueue();
    }
}

Routine BackgroundDownloader::LoadQueue() {
    // Only Failed raises the count, and a success resets it. The first and second failures in a
    // row pause and try again, and the third gives up.
    for (int failures = 0; IsLoading && !mQueue.IsEmpty();) {
        // Keeps the entry alive through the waits below, during which a check may replace the
        // queue.
        const Shared<OnlineAssetData> entry = mQueue[0];
        const Shared<JobReport> report = MakeShared<JobReport>();
        // The other downloader may hold the slot.
        if (!Fetch(*entry, HandlersFor(report))) {
            co_await NextFrame{};
            continue;
        }
        for (bool isDone = false; !isDone;) {
            co_await NextFrame{};
            // The flag is read before the size, so the last pass picks up the job's final
            // progress. With 5000 KB stored and 300 KB of this file in, mProgress is 5300.
            isDone = report->IsDone();
            mProgress = mStoredSize + report->kilobytes;
        }

        if (report->outcome == JobOutcome::Succeeded) {
            failures = 0;
            mIsToldOfNoRoom = false;
            co_await Record(entry);
            if (mQueue.IsEmpty()) OnFinished();
        } else if (report->outcome == JobOutcome::NotStored) {
            // As at start-up, a file that cannot be stored stops the loading at once: a full disk stays full.
            IsLoading = false;
            TellOfNoRoom();
            OnGaveUp();
        } else if (report->outcome == JobOutcome::Failed && ++failures == kAttemptsAtAFile) {
            IsLoading = false;
            OnGaveUp();
        } else if (IsLoading) {
            co_await RealSeconds{kRetryPauseSeconds};
        }
    }
}

void BackgroundDownloader::TellOfNoRoom() {
    // The lists give sizes in kilobytes. Where a file goes below the store is the kind's own, so no new folder counts.
    DiskRoom room(mStoreRoot);
    VersionList whole{VersionToWrite(), mLocal.entries};
    for (const Shared<OnlineAssetData>& entry : mQueue) {
        // Widened before multiplying: 2097152 KB are 2147483648 bytes, one more than a 32-bit int
        // holds.
        room.AddFile("", int64_t{entry->size} * 1024);
        whole.entries.Set(entry->name, entry);
    }
    room.AddReplacement(static_cast<int64_t>(whole.ToText(VersionList::Form::WithFolders).size()),
                        FileSize(LocalListPath()).value_or(0));
    const int64_t needed = room.Bytes();
    const std::optional<uint64_t> free = Folders::FreeBytes(mStoreRoot);
    if (!free || std::cmp_greater_equal(*free, needed)) return;
    Log::Error("{} has {} bytes free, and the rest of the download needs {}", mStoreRoot, *free, needed);
    const std::string words = NoRoomWords(mStoreRoot, NeededMegabytes(needed));
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    // The exchange comes last, so the flag is set only when a tip is about to go out; without
    // words or an event manager, a later failure can still tell the player.
    if (words.empty() || !events || std::exchange(mIsToldOfNoRoom, true)) return;
    events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, Any(words));
}

// If the write fails, the file lags behind until the next one succeeds.
Routine BackgroundDownloader::Record(Shared<OnlineAssetData> entry) {
    ++mStoredCount;
    mLocal.entries.Set(entry->name, entry);
    // The whole list is written after each file, not once at the end, so a later start finds the
    // finished files listed.
    const std::string text = VersionList{VersionToWrite(), mLocal.entries}.ToText(VersionList::Form::WithFolders);
    const Shared<JobReport> report = MakeShared<JobReport>();
    while (!mThreads->Write(LocalListPath(), Bytes(text.begin(), text.end()), HandlersFor(report)))
        co_await NextFrame{};
    co_await report;

    mStoredSize += entry->size;
    // A check may have rebuilt the queue meanwhile.
    mQueue.RemoveIf([&](const auto& queued) { return queued->name == entry->name && queued->md5 == entry->md5; });
}

}  // namespace kage
