// Descriptions: Lua programs that stand for content files. docs/content.md shows how to write one.
#pragma once

#include "pack/files.h"

namespace kage::pack {

// "Login.prefab.lua" is one, for "Login.prefab". A name with one extension is an ordinary script.
bool IsDescription(std::string_view path);

// The files that a description stands for. `library` holds what it may require. It cannot reach the disk or the
// clock, so its result depends on nothing but DescriptionInputs. Throws Error with the file and the line.
Files ExpandDescription(const std::string& path, ByteView source, const Files& library);
Bytes DescriptionInputs(const std::string& path, ByteView source, const Files& library);

// Throws Error unless the script compiles.
void CheckScript(const std::string& path, ByteView source);

}  // namespace kage::pack
