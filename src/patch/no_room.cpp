#include "patch/no_room.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <sys/statvfs.h>

#include "base/files.h"
#include "base/text.h"
#include "common/global_data.h"
#include "engine/assets/asset_path.h"
#include "patch/connect_res_server_manager.h"

namespace kage {
namespace {

constexpr std::string_view kNoRoomKey = "UI_Error_NoRoom";
// Where the disk does not tell its block: the common one.
constexpr int64_t kUsualBlockBytes = 4096;

// Of the disk that holds the folder, or that would hold it once made.
int64_t BlockBytesOf(std::filesystem::path folder) {
    for (;; folder = folder.parent_path()) {
        struct statvfs disk {};
        if (statvfs(folder.c_str(), &disk) == 0) {
            const auto block = static_cast<int64_t>(disk.f_frsize != 0 ? disk.f_frsize : disk.f_bsize);
            return block > 0 ? block : kUsualBlockBytes;
        }
        if (!folder.has_relative_path()) return kUsualBlockBytes;
    }
}

}  // namespace

float NeededMegabytes(int64_t neededBytes) {
    constexpr double kHundredthsInByte = 100.0 / (1024 * 1024);
    return static_cast<float>(std::ceil(static_cast<double>(neededBytes) * kHundredthsInByte) / 100);
}

std::string NoRoomWords(std::string_view folder, float neededMegabytes) {
    const std::string words = GlobalData::GetInitString(kNoRoomKey);
    if (words == kNoRoomKey) return "";
    return Format(words, std::string(folder), MegabytesText(neededMegabytes));
}

DiskRoom::DiskRoom(std::string root) : mRoot(std::move(root)), mBlockBytes(BlockBytesOf(mRoot)) {}

void DiskRoom::AddFile(std::string_view path, int64_t bytes) {
    mFileBytes += InBlocks(bytes);
    ++mNewFiles;
    for (std::string_view folder = FolderOf(path); !folder.empty(); folder = FolderOf(folder)) {
        if (mNewFolders.contains(folder)) break;
        if (FolderExists(mRoot + "/" + std::string(folder))) break;
        mNewFolders.emplace(folder);
    }
}

void DiskRoom::AddReplacement(int64_t bytes, int64_t formerBytes) {
    mFileBytes += InBlocks(bytes) + std::max<int64_t>(0, InBlocks(bytes) - InBlocks(formerBytes));
    mNewFiles += formerBytes > 0 ? 1 : 2;
}

std::optional<uint64_t> DiskRoom::FreeEntries() const {
    struct statvfs disk {};
    if (statvfs(mRoot.c_str(), &disk) != 0 || disk.f_files == 0) return std::nullopt;
    return disk.f_favail;
}

int64_t DiskRoom::Bytes() const { return mFileBytes + static_cast<int64_t>(mNewFolders.size()) * mBlockBytes; }

int64_t DiskRoom::InBlocks(int64_t bytes) const {
    return (std::max<int64_t>(0, bytes) + mBlockBytes - 1) / mBlockBytes * mBlockBytes;
}

}  // namespace kage
