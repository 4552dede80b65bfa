// A disk of a fixed size under one folder, for this process's writes: as a full memory filesystem does, a write that
// needs more blocks than are free fails with ENOSPC, and so does making a file or a folder once its entries run out;
// statvfs tells the folder's size and what is free. Files take whole blocks; folders take none.
#pragma once

#include <cstdint>
#include <string>

namespace kage {

class SmallDisk {
public:
    static constexpr uint64_t kBlockBytes = 4096;

    // The folder exists; what it holds already counts. Only one lives at a time.
    SmallDisk(const std::string& folder, uint64_t bytes, uint64_t entries = uint64_t{1} << 20);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    void Grow(uint64_t bytes);
    void AddEntries(uint64_t entries);
    uint64_t UsedBytes() const;
    // Files and folders.
    uint64_t UsedEntries() const;
    uint64_t FreeBytes() const;
};

}  // namespace kage
