/*
 * Stateless helpers that turn a version-list entry into its relative path in the store and its
 * address on a server.
 */
#include "patch/store_layout.h"

#include "base/files.h"
#include "base/hash.h"
#include "base/http.h"
#include "base/text.h"
#include "engine/assets/asset_path.h"
#include "patch/version_list.h"

namespace kage {

// A byte 0x0A comes out as "A", not "0A", so the text can be shorter than 32 characters.
std::string Md5Text(ByteView content) { return fmt::format("{:X}", fmt::join(Digest(HashKind::Md5, content), "")); }

// The split also refuses a ".." that would stay inside, as in "a/../b".
bool IsStorePath(std::string_view name) { return JoinInside("/store", name) && !SplitAny(name, "/\\").Contains(".."); }

bool IsVideoFolder(std::string_view folder) { return Contains(folder, "Video/"); }

std::string Md5PathOf(const VersionAssetData& entry) {
    const std::string_view folder = FolderOf(entry.name);
    return folder.empty() ? entry.md5 : fmt::format("{}/{}", folder, entry.md5);
}

std::string StorePathOf(const VersionAssetData& entry) {
    return IsVideoFolder(FolderOf(entry.name)) ? entry.name : Md5PathOf(entry);
}

std::string AddressOf(std::string_view serverRoot, std::string_view path) {
    // The slashes are put back after encoding, so folders stay separate.
    return fmt::format("{}/{}", serverRoot, Replace(UrlEncode(path), "%2F", "/"));
}

}  // namespace kage
