/*
 * Keeps a table's files in the order they were added and hands loading, the reading of one named
 * file and clearing on to their loaders.
 */
#include "config/core/table.h"

namespace kage {

Table::Table() = default;
Table::~Table() = default;

void Table::Append(const std::shared_ptr<detail::FileLoader>& file) { mFiles.push_back(file); }

void Table::Load() const {
    bool foundFirst = false;
    for (const auto& file : mFiles) {
        // Only the first file's result is kept, so a later file that fails holds back none of the
        // rest.
        if (file == mFiles.front()) {
            foundFirst = file->Load();
        } else if (foundFirst || !file->followsFirst) {
            file->Load();
        }
    }
}

void Table::Read(std::string_view name, const Any& asset) const {
    for (const auto& file : mFiles) {
        if (file->Name() == name) file->ReadAsset(asset);
    }
}

void Table::Clear() const {
    for (const auto& file : mFiles) file->Clear();
}

}  // namespace kage
