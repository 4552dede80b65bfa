/*
 * Reads and changes files through POSIX descriptors and std::filesystem, reporting failure by a
 * false or empty result. WriteFile fills and syncs a draft beside the target and then renames it
 * into place, while AppendToFile writes to the target directly. Failed writes, appends and moves
 * end in ReportWriteFailure, which logs them and raises the counters that the whole process
 * shares.
 */
#include "base/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "base/log.h"
#include "base/text.h"
#include "base/write_failures.h"

namespace kage {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor and closes it on destruction. A failed open leaves it negative, which the
// reading and writing methods turn into their own failure.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0) : mHandle(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~OpenFile() {
        if (mHandle >= 0) close(mHandle);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    template <class Buffer>
    std::optional<Buffer> ReadAll() const {
        Buffer content;
        typename Buffer::value_type chunk[64 * 1024];
        // Zero means the end of the file. An interrupted read gives -1 with EINTR, passes both
        // tests below and is tried again; after a failed open, the first read fails and nothing is
        // returned.
        while (const ssize_t count = read(mHandle, chunk, sizeof chunk)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) content.insert(content.end(), chunk, chunk + count);
        }
        return content;
    }

    bool WriteAll(ByteView content) const {
        if (mHandle < 0) return false;
        while (!content.empty()) {
            const ssize_t count = write(mHandle, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            // The system may accept only part of the content, so the view shrinks by what was
            // written and the loop sends the rest.
            if (count > 0) content = content.subspan(count);
        }
        return true;
    }

    bool Sync() const { return fdatasync(mHandle) == 0; }

private:
    int mHandle;
};

std::atomic<uint64_t> gWriteFailures;
std::atomic<uint64_t> gNoRoomFailures;

bool ReportWriteFailure(const fs::path& path) {
    // Saved first, because the logging below may change errno. Callers must likewise come here
    // before any other system call.
    const int error = errno;
    ++gWriteFailures;
    if (error == ENOSPC || error == EDQUOT) ++gNoRoomFailures;
    Log::Error("Cannot write {}: {}", path.string(), std::generic_category().message(error));
    return false;
}

}  // namespace

uint64_t WriteFailureCount() { return gWriteFailures; }
uint64_t NoRoomWriteFailureCount() { return gNoRoomFailures; }

std::optional<Bytes> ReadFile(const fs::path& path) { return OpenFile(path, O_RDONLY).ReadAll<Bytes>(); }

std::optional<std::string> ReadTextFile(const fs::path& path) {
    std::optional<std::string> text = OpenFile(path, O_RDONLY).ReadAll<std::string>();
    // The difference in length is the size of the mark: 3 bytes if there is one, else 0, which
    // erases nothing.
    if (text) text->erase(0, text->size() - WithoutBom(*text).size());
    return text;
}

bool WriteFile(const fs::path& path, ByteView content, FileAccess access) {
    static std::atomic<unsigned> drafts;
    // The process id keeps processes apart and the counter keeps threads apart: the first draft of
    // "save.json" in process 41 is "save.json.41-0.tmp".
    const fs::path draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), drafts++);
    CreateFolder(path.parent_path());
    // An earlier process with the same id may have left this very name, and O_EXCL would then
    // refuse to open it.
    RemoveFile(draft);
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    // The order matters: the content is synced before the rename makes it visible under the real
    // name. If a step fails, the later ones are skipped and the old file stays as it was.
    if (file.WriteAll(content) && file.Sync() && rename(draft.c_str(), path.c_str()) == 0) return true;
    ReportWriteFailure(path);
    RemoveFile(draft);
    return false;
}

bool WriteTextFile(const fs::path& path, std::string_view text, FileAccess access) {
    return WriteFile(path, AsBytes(text), access);
}

void RemoveDraftsOf(const fs::path& path) {
    for (const fs::path& file : ListFiles(path.parent_path())) {
        // Undoes the naming of WriteFile: the stem of "save.json.41-0.tmp" is "save.json.41-0",
        // and the stem of that is "save.json".
        if (file.extension() == ".tmp" && file.stem().stem() == path.filename()) RemoveFile(file);
    }
}

bool AppendToFile(const fs::path& path, ByteView content) {
    CreateFolder(path.parent_path());
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND, 0666);
    return file.WriteAll(content) || ReportWriteFailure(path);
}

bool MoveFile(const fs::path& from, const fs::path& to) {
    CreateFolder(to.parent_path());
    return rename(from.c_str(), to.c_str()) == 0 || ReportWriteFailure(to);
}

bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FolderExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<int64_t> FileSize(const fs::path& path) {
    std::error_code error;
    const auto size = static_cast<int64_t>(fs::file_size(path, error));
    return error ? std::nullopt : std::optional(size);
}

bool CreateFolder(const fs::path& path) {
    std::error_code error;
    // create_directories also returns false when the folder already exists, so a false result is
    // checked against the disk.
    return fs::create_directories(path, error) || FolderExists(path);
}

bool RemoveFile(const fs::path& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool RemoveFolder(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::vector<fs::path> ListFiles(const fs::path& folder, FolderDepth depth) {
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        // Must come before the increment, which would otherwise step into the folder just reached.
        // An error ends the loop and keeps the files found so far.
        if (depth == FolderDepth::Top) entry.disable_recursion_pending();
        if (FileExists(entry->path())) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

std::optional<fs::path> JoinInside(const fs::path& root, std::string_view relative) {
    if (relative.find('\0') != relative.npos) return std::nullopt;
    std::string name(relative);
    std::ranges::replace(name, '\\', '/');
    // Resolves dots by the text alone, so the path need not exist. "a\..\b" becomes "b" and
    // passes; "a/../../b" becomes "../b" and is refused, as is "a/..", which becomes ".".
    const fs::path inside = fs::path(name).lexically_normal();
    if (inside.empty() || inside.is_absolute() || inside == "." || *inside.begin() == "..") return std::nullopt;
    return root / inside;
}

// The length of 3 is given to the set of characters because it ends in a NUL, which would
// otherwise close the literal early.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

}  // namespace kage
