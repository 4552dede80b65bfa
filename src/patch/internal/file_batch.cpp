#include "patch/internal/file_batch.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <future>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "base/files.h"
#include "base/log.h"

namespace kage {
namespace {

constexpr size_t kFlushLanes = 16;

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File Open(const std::filesystem::path& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

bool ReportFailure(const std::filesystem::path& path) {
    Log::Error("Cannot write {}: {}", path.string(), std::generic_category().message(errno));
    return false;
}

}  // namespace

bool FileBatch::Write(const std::filesystem::path& path, ByteView content) {
    // Always the same name, so that the next attempt takes over what a killed one left.
    const std::filesystem::path draft = path.string() + ".part";
    CreateFolder(path.parent_path());
    const File file = Open(draft, "wbe");
    const bool isWritten = file &&
                           (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                           std::fflush(file.get()) == 0;
    if (!isWritten || std::rename(draft.c_str(), path.c_str()) != 0) {
        ReportFailure(path);
        RemoveFile(draft);
        return false;
    }
    // The disk starts on it now, and is mostly done by the time of Flush.
    sync_file_range(fileno(file.get()), 0, 0, SYNC_FILE_RANGE_WRITE);
    mUnflushed.push_back(path);
    return true;
}

// Waits that overlap share one commit of the disk's, where one after another each would have its own.
bool FileBatch::Flush() {
    const auto flushLane = [this](size_t lane) {
        for (size_t index = lane; index < mUnflushed.size(); index += kFlushLanes) {
            const File file = Open(mUnflushed[index], "rbe");
            if (!file || fdatasync(fileno(file.get())) != 0) return ReportFailure(mUnflushed[index]);
        }
        return true;
    };
    std::vector<std::future<bool>> lanes;
    for (size_t lane = 0; lane < std::min(kFlushLanes, mUnflushed.size()); ++lane) {
        lanes.push_back(std::async(std::launch::async, flushLane, lane));
    }
    if (!std::ranges::all_of(lanes, &std::future<bool>::get)) return false;
    mUnflushed.clear();
    return true;
}

}  // namespace kage
