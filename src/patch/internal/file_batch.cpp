#include "patch/internal/file_batch.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "base/files.h"
#include "base/log.h"

namespace kage {
namespace {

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

bool FileBatch::Flush() {
    for (; !mUnflushed.empty(); mUnflushed.pop_back()) {
        const File file = Open(mUnflushed.back(), "rbe");
        if (!file || fdatasync(fileno(file.get())) != 0) return ReportFailure(mUnflushed.back());
    }
    return true;
}

}  // namespace kage
