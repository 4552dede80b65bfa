// Writes many files and waits for the disk once, where WriteFile would wait for each.
#pragma once

#include <filesystem>
#include <vector>

#include "base/bytes.h"

namespace kage {

class FileBatch {
public:
    // The file is replaced in one step, which outlives the process but perhaps not a loss of power. A failure is
    // logged.
    bool Write(const std::filesystem::path& path, ByteView content);
    // True once all that was written would outlive that too.
    bool Flush();

private:
    std::vector<std::filesystem::path> mUnflushed;
};

}  // namespace kage
