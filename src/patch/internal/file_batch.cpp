#include "patch/internal/file_batch.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <unistd.h>

#include "base/files.h"
#include "base/log.h"

namespace kage {
namespace {

constexpr size_t kFlushLanes = 16;

// A descriptor that closes itself.
class File {
public:
    File(const std::filesystem::path& path, int flags) : mHandle(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~File() {
        if (mHandle >= 0) close(mHandle);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int Handle() const { return mHandle; }
    bool IsOpen() const { return mHandle >= 0; }

    bool WriteAll(ByteView content) const {
        while (!content.empty()) {
            const ssize_t count = write(mHandle, content.data(), content.size());
            if (count == 0 || (count < 0 && errno != EINTR)) return false;
            if (count > 0) content = content.subspan(static_cast<size_t>(count));
        }
        return true;
    }

private:
    int mHandle;
};

bool ReportFailure(const std::filesystem::path& path) {
    Log::Error("Cannot write {}: {}", path.string(), std::generic_category().message(errno));
    return false;
}

}  // namespace

bool FileBatch::Write(const std::filesystem::path& path, ByteView content) {
    // Always the same name, so that the next attempt takes over what a killed one left.
    const std::filesystem::path draft = path.string() + ".part";
    CreateFolder(path.parent_path());
    const File file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !file.WriteAll(content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        ReportFailure(path);
        RemoveFile(draft);
        return false;
    }
    // The disk starts on it now, and is mostly done by the time of Flush.
    sync_file_range(file.Handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    mUnflushed.push_back(path);
    return true;
}

// Waits that overlap share one commit of the disk's, where one after another each would have its own.
bool FileBatch::Flush() {
    const auto flushLane = [this](size_t lane) {
        for (size_t index = lane; index < mUnflushed.size(); index += kFlushLanes) {
            const File file(mUnflushed[index], O_RDONLY);
            if (!file.IsOpen() || fdatasync(file.Handle()) != 0) return ReportFailure(mUnflushed[index]);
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
