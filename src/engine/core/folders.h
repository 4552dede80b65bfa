// The two folders of the application. Set them before the engine starts; any thread may read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/annotations.h"

namespace kage {

// Paths are absolute and have no slash at the end.
class Folders {
public:
    // What outlives a run: settings, downloads, chat history. It exists. By default $XDG_DATA_HOME/kage.
    PROPERTY static std::string Data();
    // The read-only files that come with the application. By default "packaged" beside the program's folder.
    PROPERTY static std::string Packaged();

    // The empty path brings the default back.
    NO_SCRIPT static void UseData(const std::string& path);
    NO_SCRIPT static void UsePackaged(const std::string& path);

    // The bytes that this program may still write on the disk that holds the path; nothing if that cannot be told.
    NO_SCRIPT static std::optional<uint64_t> FreeBytes(const std::string& path);
    // For tests: the figure for every disk from now on. Nothing brings the disks' own back.
    NO_SCRIPT static void UseFreeBytes(std::optional<uint64_t> bytes);
};

}  // namespace kage
