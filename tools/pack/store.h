// The downloadable files as servers and clients keep them: each under its MD5, with a list that names them.
#pragma once

#include <set>

#include "pack/files.h"

namespace kage::pack {

inline constexpr std::string_view kManifestName = "ABManifest.xml";
inline constexpr std::string_view kScriptBundleName = "luascript";
inline constexpr std::string_view kTableBundleName = "configxml";

// From each name to the names that it needs.
using Dependencies = std::map<std::string, std::set<std::string>>;

// Upper-case hexadecimal in which a byte below 16 has one digit: clients compare it as text.
std::string StoreMd5(ByteView content);
// Films are kept under their own name, since the player goes by the extension.
bool IsStoredByName(std::string_view name);
std::string StorePath(std::string_view name, ByteView content);

std::string WriteVersionList(std::string_view version, const Files& files);

// All that `name` needs, however indirectly. It leaves out `name` itself, even in a cycle.
std::set<std::string> AllDependencies(const Dependencies& direct, const std::string& name);
// Clients open just the bundles listed, so each list is complete.
std::string WriteManifest(const Dependencies& direct);

}  // namespace kage::pack
