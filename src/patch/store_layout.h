// How downloadable files are named, on the resource servers and in the store alike. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace kage {

struct VersionAssetData;

// The store of the high-resolution set, below the data folder, and its version list.
inline constexpr std::string_view kHighResFolder = "/HighRes";
inline constexpr std::string_view kHighResList = "HighResVersionZip.xml";

// Upper-case hexadecimal with no leading zero in any byte, which is how the servers' lists spell a digest.
std::string Md5Text(ByteView content);

// Whether a name from a server may be put after a store's root: relative, with no NUL and no "..".
bool IsStorePath(std::string_view name);

// Films keep their names. "Video/cg" holds films; "Video" itself does not.
bool IsVideoFolder(std::string_view folder);

// Relative to the root: the entry's MD5 in the folder of its name.
std::string Md5PathOf(const VersionAssetData& entry);
// The same, or the name of a film.
std::string StorePathOf(const VersionAssetData& entry);

// Percent-encodes the path, so that the server sees it as it is spelt.
std::string AddressOf(std::string_view serverRoot, std::string_view path);

}  // namespace kage
