// What is left of a file that has been cut or garbled: the part that is still whole, and a place beside the file for
// the rest, so that nothing is written over what was not read.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/json.h"

namespace kage {

// Of a document that opens an array or an object, the items or members that were whole before the text breaks off or
// goes wrong; nothing when it opens neither. A number directly before the break counts as cut, since more digits may
// have followed. The whole of a sound document.
std::optional<Json> WholePartOfJson(std::string_view text);

// Renames the file to "<name>.damaged", or "<name>.damaged.2" and so on when that is taken, so that a copy set aside
// earlier stays. Nothing if the rename fails, which is logged.
std::optional<std::filesystem::path> SetDamagedFileAside(const std::filesystem::path& path);

// Removes every copy that SetDamagedFileAside has set aside for the file, for one whose content is to be forgotten.
void RemoveDamagedCopiesOf(const std::filesystem::path& path);

}  // namespace kage
