// Bundle names, whole files and download addresses, for the updaters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace kage {

class ComTool {
public:
    // What follows the last "/".
    static std::string GetABNameByPath(std::string_view path);
    // Nothing for a file that is missing, unreadable or empty.
    static std::optional<Bytes> ReadFile(std::string_view path);
    // Creates the folder if need be. A failure throws, and leaves the old file as it was.
    static void WriteFile(std::string_view path, ByteView bytes);
    // Adds a parameter that changes every five minutes, to get past caches.
    static std::string FormatTickUrl(std::string_view url);
};

}  // namespace kage
