/*
 * Works out the application's two folders on first request, keeps the answers behind one lock and
 * lets a caller replace them. An empty cached path stands for one not worked out yet. Free space
 * is asked of the disk each time, unless a fixed figure has been set.
 */
#include "engine/core/folders.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "base/files.h"
#include "base/log.h"

namespace kage {
namespace {

namespace fs = std::filesystem;

std::mutex gMutex;
std::string gData;
std::string gPackaged;
std::optional<uint64_t> gFreeBytes;

// The added empty part ends the path in a slash, so that parent_path takes off just that slash:
// /a/b/../c becomes /a/c. Without it the last name would go.
std::string Absolute(const fs::path& path) {
    return path.empty() ? "" : (fs::absolute(path) / "").lexically_normal().parent_path().string();
}

std::string Created(std::string folder) {
    if (!folder.empty() && !CreateFolder(folder)) Log::Error("Cannot create the data folder {}", folder);
    return folder;
}

fs::path UserDataRoot() {
    if (const char* root = std::getenv("XDG_DATA_HOME"); root && *root == '/') return root;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

std::string Folders::Data() {
    const std::lock_guard lock(gMutex);
    if (gData.empty()) gData = Created(Absolute(UserDataRoot() / "kage"));
    return gData;
}

std::string Folders::Packaged() {
    const std::lock_guard lock(gMutex);
    // From /opt/game/bin/app this gives /opt/game/packaged.
    if (gPackaged.empty()) gPackaged = Absolute(fs::read_symlink("/proc/self/exe").parent_path() / "../packaged");
    return gPackaged;
}

void Folders::UseData(const std::string& path) {
    const std::lock_guard lock(gMutex);
    gData = Created(Absolute(path));
}

void Folders::UsePackaged(const std::string& path) {
    const std::lock_guard lock(gMutex);
    gPackaged = Absolute(path);
}

std::optional<uint64_t> Folders::FreeBytes(const std::string& path) {
    {
        // Let go before the disk is asked, so that a slow one holds up no other thread.
        const std::lock_guard lock(gMutex);
        if (gFreeBytes) return gFreeBytes;
    }
    std::error_code failure;
    const fs::space_info space = fs::space(path, failure);
    if (failure || space.available == static_cast<uintmax_t>(-1)) return std::nullopt;
    return space.available;
}

void Folders::UseFreeBytes(std::optional<uint64_t> bytes) {
    const std::lock_guard lock(gMutex);
    gFreeBytes = bytes;
}

}  // namespace kage
