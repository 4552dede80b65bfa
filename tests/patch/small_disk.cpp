/*
 * Stands in for the C library's write, statvfs, open, open64 and mkdir, so that one folder acts as
 * a disk with limits of its own. A SmallDisk publishes its Disk through gDisk; each of these calls
 * loads that pointer and passes the request on where no disk is set or the path lies elsewhere.
 * Usage is not stored but counted afresh by walking the folder, so a removed file gives its room
 * back at once. The disk's mutex guards the limits, and the counting methods leave the locking to
 * their callers, except LacksEntryFor, which takes the lock itself.
 */
#include "patch/small_disk.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "base/errors.h"

namespace kage {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kBlock = SmallDisk::kBlockBytes;

// Rounds up to whole blocks: 0 bytes take none, 1 and 4096 take one, 4097 take two.
uint64_t Blocks(uint64_t bytes) { return (bytes + kBlock - 1) / kBlock; }

struct Disk {
    fs::path folder;
    uint64_t blocks;
    uint64_t entries;
    mutable std::mutex mutex;

    // Compares whole path components, so /a/bc does not count as inside /a/b. The folder itself
    // counts as held, and symbolic links are not followed.
    bool Holds(const fs::path& path) const {
        std::error_code error;
        const fs::path normal = fs::absolute(path, error).lexically_normal();
        return std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end()).first == folder.end();
    }

    // An error ends the walk, and the count so far stands. A file that vanishes before its size is
    // read gives the largest 64-bit value, which wraps in Blocks to 4094 / 4096 = 0 and so adds
    // nothing.
    uint64_t UsedBlocks() const {
        uint64_t used = 0;
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code sizeError;
            if (it->is_regular_file(sizeError)) used += Blocks(it->file_size(sizeError));
        }
        return used;
    }
    // The folder may hold more than the disk's size from the start; the clamp then gives 0 where
    // the subtraction would wrap.
    uint64_t FreeBlocks() const { return blocks - std::min(blocks, UsedBlocks()); }

    uint64_t UsedEntries() const {
        uint64_t used = 0;
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) ++used;
        return used;
    }
    uint64_t FreeEntries() const { return entries - std::min(entries, UsedEntries()); }

    // Whether making what is not yet at the path would take an entry that the disk lacks.
    bool LacksEntryFor(const char* path) const {
        std::error_code error;
        if (!Holds(path) || fs::exists(path, error)) return false;
        const std::scoped_lock lock(mutex);
        return FreeEntries() == 0;
    }

    // The bytes of the write that fit on the disk, from where the handle stands.
    uint64_t Fitting(int handle, const struct stat& status, uint64_t count) const {
        const bool isAppending = (fcntl(handle, F_GETFL) & O_APPEND) != 0;
        const off_t at = isAppending ? status.st_size : lseek(handle, 0, SEEK_CUR);
        const auto size = static_cast<uint64_t>(status.st_size);
        // Room already inside the file's own blocks costs nothing. A file of 5000 bytes has two
        // blocks; with one more free the reach is 12288, so a write of 10000 bytes at 5000 gets
        // 7288.
        const uint64_t reach = (Blocks(size) + FreeBlocks()) * kBlock;
        return at < 0 || static_cast<uint64_t>(at) >= reach ? 0 : std::min(count, reach - static_cast<uint64_t>(at));
    }
};

std::atomic<Disk*> gDisk;

bool IsOnDisk(const Disk& disk, int handle, struct stat& status) {
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(handle);
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    return length > 0 && disk.Holds(std::string(path, static_cast<size_t>(length)));
}

}  // namespace

SmallDisk::SmallDisk(const std::string& folder, uint64_t bytes, uint64_t entries) {
    auto* disk =
        new Disk{.folder = fs::absolute(folder).lexically_normal(), .blocks = Blocks(bytes), .entries = entries};
    // Sets the pointer only where it is null. A constructor that throws runs no destructor, so the
    // disk that was there first stays in place.
    if (Disk* expected = nullptr; !gDisk.compare_exchange_strong(expected, disk)) {
        delete disk;
        throw Error("only one small disk lives at a time");
    }
}

SmallDisk::~SmallDisk() { delete gDisk.exchange(nullptr); }

// Rounds down, unlike the constructor: 4095 bytes add nothing, 6143 add one block.
void SmallDisk::Grow(uint64_t bytes) {
    Disk& disk = *gDisk;
    const std::scoped_lock lock(disk.mutex);
    disk.blocks += bytes / kBlock;
}

void SmallDisk::AddEntries(uint64_t entries) {
    Disk& disk = *gDisk;
    const std::scoped_lock lock(disk.mutex);
    disk.entries += entries;
}

uint64_t SmallDisk::UsedEntries() const {
    const Disk& disk = *gDisk;
    const std::scoped_lock lock(disk.mutex);
    return disk.UsedEntries();
}

uint64_t SmallDisk::UsedBytes() const {
    const Disk& disk = *gDisk;
    const std::scoped_lock lock(disk.mutex);
    return disk.UsedBlocks() * kBlock;
}

uint64_t SmallDisk::FreeBytes() const {
    const Disk& disk = *gDisk;
    const std::scoped_lock lock(disk.mutex);
    return disk.FreeBlocks() * kBlock;
}

}  // namespace kage

// The calls of this program, and of the libraries that it loads, reach these in place of the C library's.
extern "C" ssize_t write(int handle, const void* data, size_t count) {
    using kage::gDisk;
    // Goes straight to the kernel, since a call to write would come back here.
    const auto realWrite = [&](size_t bytes) { return static_cast<ssize_t>(syscall(SYS_write, handle, data, bytes)); };
    const kage::Disk* disk = gDisk.load();
    struct stat status {};
    if (!disk || count == 0 || !kage::IsOnDisk(*disk, handle, status)) return realWrite(count);

    // Held until the real write is done, so that no other write takes the room just counted.
    const std::scoped_lock lock(disk->mutex);
    const uint64_t fitting = disk->Fitting(handle, status, count);
    if (fitting == 0) {
        errno = ENOSPC;
        return -1;
    }
    // May be fewer bytes than asked for, as on a disk that fills up midway; the caller's next
    // write then gets ENOSPC.
    return realWrite(fitting);
}

extern "C" int statvfs(const char* path, struct statvfs* result) noexcept {
    const kage::Disk* disk = kage::gDisk.load();
    if (!disk || !disk->Holds(path)) {
        // Finds the next definition after this one; calling statvfs by name would recurse.
        static const auto real = reinterpret_cast<int (*)(const char*, struct statvfs*)>(dlsym(RTLD_NEXT, "statvfs"));
        return real(path, result);
    }
    const std::scoped_lock lock(disk->mutex);
    *result = {};
    result->f_bsize = result->f_frsize = kage::kBlock;
    result->f_blocks = disk->blocks;
    result->f_bfree = result->f_bavail = disk->FreeBlocks();
    result->f_files = disk->entries;
    result->f_ffree = result->f_favail = disk->FreeEntries();
    result->f_namemax = 255;
    return 0;
}

namespace {

int OpenOnDisk(const char* path, int flags, va_list rest) {
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
    const kage::Disk* disk = kage::gDisk.load();
    // Opening a file that exists takes no entry, even with O_CREAT, so it works on a full disk.
    if (disk && (flags & O_CREAT) != 0 && disk->LacksEntryFor(path)) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int handle = OpenOnDisk(path, flags, rest);
    va_end(rest);
    return handle;
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int handle = OpenOnDisk(path, flags, rest);
    va_end(rest);
    return handle;
}

extern "C" int mkdir(const char* path, mode_t mode) noexcept {
    const kage::Disk* disk = kage::gDisk.load();
    // A path that exists still goes to the kernel, which answers EEXIST, not ENOSPC.
    if (disk && disk->LacksEntryFor(path)) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<int>(syscall(SYS_mkdir, path, mode));
}
