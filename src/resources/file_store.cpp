/*
 * Builds the location of a file, preferring the copy under localRoot.
 */
#include "resources/file_store.h"

#include "base/files.h"
#include "common/global_data.h"
#include "engine/assets/asset_path.h"
#include "patch/version_list.h"

namespace kage {

std::string FileStore::LocationOf(std::string_view relativePath) const {
    std::string local = fmt::format("{}/{}", localRoot, relativePath);
    // Checked on every call, so a patched file takes over as soon as it exists. The packaged
    // location is returned unchecked.
    if (FileExists(local)) return local;
    return fmt::format("{}{}/{}", GlobalData::isAndroid() ? "jar:file://" : "", packagedRoot, relativePath);
}

// Folder "ui" and MD5 "ab12" give "ui/ab12" below either root.
std::string FileStore::LocationOf(std::string_view folder, std::string_view md5) const {
    return folder.empty() ? LocationOf(md5) : LocationOf(fmt::format("{}/{}", folder, md5));
}

std::string FileStore::LocationOf(const VersionAssetData& entry) const {
    return LocationOf(FolderOf(entry.name), entry.md5);
}

}  // namespace kage
