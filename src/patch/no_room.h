// How the player is told that the disk of a store lacks room for the rest of a download, at start-up and in the
// background alike, and how that room is counted.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kage {

// Rounded up to the hundredth that the player is shown, so that a small need is not told as none.
float NeededMegabytes(int64_t neededBytes);

// The start-up strings' words for it, with the store's folder and the megabytes in their placeholders; empty where
// the strings, of an older content, lack them.
std::string NoRoomWords(std::string_view folder, float neededMegabytes);

// Bytes that files about to be written below a store's root take from its disk, as the filesystem counts them: each
// file in whole blocks, and a block for each folder that has yet to be made. Room that deletions give back later is
// not counted, so a file written beside the one that it replaces takes its whole room.
class DiskRoom {
public:
    explicit DiskRoom(std::string root);

    // `path` is relative to the root.
    void AddFile(std::string_view path, int64_t bytes);
    // A file of `formerBytes` that is saved again and again as it grows to `bytes` at the most: each draft beside it
    // takes its whole room, on top of what the file has grown by.
    void AddReplacement(int64_t bytes, int64_t formerBytes);

    int64_t Bytes() const;
    // Each file and folder, and each draft, takes one of the disk's entries of files, which may run out first.
    int64_t Entries() const { return mNewFiles + static_cast<int64_t>(mNewFolders.size()); }
    // The disk's unit of allocation.
    int64_t BlockBytes() const { return mBlockBytes; }
    // Nothing where the disk does not count them.
    std::optional<uint64_t> FreeEntries() const;

private:
    int64_t InBlocks(int64_t bytes) const;

    std::string mRoot;
    int64_t mBlockBytes;
    int64_t mFileBytes = 0;
    int64_t mNewFiles = 0;
    std::set<std::string, std::less<>> mNewFolders;
};

}  // namespace kage
