#include "patch/muti_thread_manager.h"

#include "base/files.h"
#include "base/http.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "patch/internal/job_slot.h"
#include "patch/pack.h"
#include "patch/store_layout.h"

namespace kage {
namespace {

// With the pause, about 200 and 800 kilobytes a second.
constexpr size_t kFileChunkBytes = 2048;
constexpr size_t kPackChunkBytes = 8192;
constexpr std::chrono::milliseconds kPauseAfterChunk{10};

enum class Payload { File, Pack };

// A file, or a pack that it unpacks.
struct ThreadDownload {
    DownloadOrder order;
    Payload payload;
    ThreadProgressDelegate onProgress;

    JobOutcome operator()(std::stop_token stop) const {
        const std::filesystem::path target = order.localUrl + "/" + order.fileName;
        const std::filesystem::path draft = target.string() + ".part";
        const ScopeExit tidy([&] { RemoveFile(draft); });
        JobOutcome outcome = FetchInto(draft, stop);
        if (outcome == JobOutcome::Succeeded) outcome = Install(draft, target);
        // Whatever failed, the request, the check or a write, the line names the file's address.
        if (outcome != JobOutcome::Succeeded && !stop.stop_requested()) Log::Error("HttpResponseError:{}", Url());
        return outcome;
    }

    std::string Url() const { return AddressOf(order.serverUrl, order.fileName); }

    // The draft is written by the calls that log and count a failed write, so that a full disk is told as one.
    JobOutcome FetchInto(const std::filesystem::path& draft, std::stop_token stop) const {
        if (!WriteFile(draft, {})) return JobOutcome::NotStored;
        const size_t chunkBytes = payload == Payload::Pack ? kPackChunkBytes : kFileChunkBytes;
        size_t written = 0;
        bool isStored = true;
        const auto write = [&](ByteView piece) {
            while (!piece.empty() && !stop.stop_requested()) {
                const ByteView chunk = piece.first(std::min(piece.size(), chunkBytes - written % chunkBytes));
                if (!AppendToFile(draft, chunk)) {
                    isStored = false;
                    return false;
                }
                piece = piece.subspan(chunk.size());
                written += chunk.size();
                if (written % chunkBytes == 0) std::this_thread::sleep_for(kPauseAfterChunk);
                if (onProgress) onProgress(static_cast<int>(written / 1024));
            }
            return piece.empty();
        };
        const HttpRequest request{.url = Url(), .stallSeconds = order.stallSeconds};
        const bool isFetched = HttpFetch(request, {.onData = write, .stop = stop}).IsOk();
        if (!isStored) return JobOutcome::NotStored;
        return isFetched ? JobOutcome::Succeeded : JobOutcome::Failed;
    }

    JobOutcome Install(const std::filesystem::path& draft, const std::filesystem::path& target) const {
        const std::optional<Bytes> content = ReadFile(draft);
        if (!content || Md5Text(*content) != order.md5) {
            Log::Error("CheckDataValid Error:{}", order.fileName);
            return JobOutcome::Failed;
        }
        if (payload == Payload::Pack && !ReadPack(*content)) {
            Log::Error("a pack for {} holds a bad record", order.localUrl);
            return JobOutcome::Failed;
        }
        const bool isStored = payload == Payload::Pack ? Unpack(*content, order.localUrl) : MoveFile(draft, target);
        return isStored ? JobOutcome::Succeeded : JobOutcome::NotStored;
    }
};

struct ThreadWrite {
    std::string fileName;
    Bytes bytes;

    JobOutcome operator()(std::stop_token /*stop*/) const {
        if (WriteFile(fileName, bytes)) return JobOutcome::Succeeded;
        Log::Error("ThreadWriteError:{}", fileName);
        return JobOutcome::NotStored;
    }
};

TreadStatus StatusOf(const JobSlot& slot) { return slot.IsFree() ? TreadStatus::DONE : TreadStatus::EXCUTE; }

}  // namespace

MutiThreadManager::MutiThreadManager()
    : mLoadSlot(std::make_unique<JobSlot>()), mWriteSlot(std::make_unique<JobSlot>()) {}

// A handler on either thread may ask for the other slot, so both have ended before either is freed.
MutiThreadManager::~MutiThreadManager() {
    mLoadSlot->Close();
    mWriteSlot->Close();
}

bool MutiThreadManager::Load(DownloadOrder order, JobHandlers handlers) {
    return mLoadSlot->TryStart(ThreadDownload{std::move(order), Payload::File, handlers.onProgress},
                               handlers.onComplete);
}

bool MutiThreadManager::LoadZip(DownloadOrder order, JobHandlers handlers) {
    return mLoadSlot->TryStart(ThreadDownload{std::move(order), Payload::Pack, handlers.onProgress},
                               handlers.onComplete);
}

bool MutiThreadManager::Write(std::string fileName, Bytes bytes, JobHandlers handlers) {
    return mWriteSlot->TryStart(ThreadWrite{std::move(fileName), std::move(bytes)}, handlers.onComplete);
}

void MutiThreadManager::Close() {
    mLoadSlot->CutOff();
    mWriteSlot->CutOff();
}

TreadStatus MutiThreadManager::LoadStatus() const { return StatusOf(*mLoadSlot); }

TreadStatus MutiThreadManager::WriteStatus() const { return StatusOf(*mWriteSlot); }

}  // namespace kage
