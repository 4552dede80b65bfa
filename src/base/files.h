// Files and folders. Nothing here throws, and any thread may call it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace kage {

enum class FileAccess { Everyone, OwnerOnly };

// Nothing if the file is missing or cannot be read.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);
// As ReadFile, without a leading UTF-8 byte-order mark.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Creates or replaces the file, and the folders that lead to it. Whenever the process dies, the file holds either all
// its old content or all the new. A failure is logged.
bool WriteFile(const std::filesystem::path& path, ByteView content, FileAccess access = FileAccess::Everyone);
bool WriteTextFile(const std::filesystem::path& path, std::string_view text, FileAccess access = FileAccess::Everyone);
// Removes what WriteFile left beside the file in processes that died. Nobody may be writing it now.
void RemoveDraftsOf(const std::filesystem::path& path);
// Creates the file and its folders if need be. A failure is logged.
bool AppendToFile(const std::filesystem::path& path, ByteView content);
// Renames `from` over `to` in one step, creating the folders of `to`. A failure is logged.
bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);
std::optional<int64_t> FileSize(const std::filesystem::path& path);
// True if the folder exists afterwards.
bool CreateFolder(const std::filesystem::path& path);
// True if nothing is at the path afterwards.
bool RemoveFile(const std::filesystem::path& path);
bool RemoveFolder(const std::filesystem::path& path);

enum class FolderDepth { Top, All };
// The regular files of a folder, sorted; none if it is missing.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, FolderDepth depth = FolderDepth::Top);

// `root`/`relative` for a name that came from outside, in which either slash separates. Nothing if the name is
// absolute, holds a NUL, or does not end up strictly inside `root`.
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& root, std::string_view relative);

// A name that came from outside and may stand as one file or folder name: not empty, not "." or "..", and without a
// slash, a backslash or NUL.
bool IsPlainFileName(std::string_view name);

}  // namespace kage
