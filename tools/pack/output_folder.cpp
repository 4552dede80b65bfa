/*
 * Writes files only where their content differs, and records each path asked for in mWanted, so
 * that RemoveStale can delete the rest once all writing is done.
 */
#include "pack/output_folder.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/hash.h"

namespace kage::pack {

void OutputFolder::Write(const std::string& path, ByteView content) {
    // Recorded before the early return, or RemoveStale would delete a file for being unchanged.
    const std::filesystem::path file = *mWanted.insert(mRoot / path).first;
    if (const std::optional<Bytes> old = ReadFile(file); old && std::ranges::equal(*old, content)) return;
    if (!WriteFile(file, content)) throw Error(fmt::format("cannot write {}", file.string()));
    ++mWritten;
}

Bytes OutputFolder::Remember(ByteView inputs, const std::function<Bytes()>& make) {
    // Other inputs give another name, so a stored result never needs updating.
    const std::string name = Md5Hex(inputs);
    if (std::optional<Bytes> known = ReadFile(*mWanted.insert(mRoot / name).first)) return std::move(*known);
    Bytes made = make();
    Write(name, made);
    return made;
}

void OutputFolder::RemoveStale() const {
    for (const std::filesystem::path& file : ListFiles(mRoot, FolderDepth::All)) {
        if (!mWanted.contains(file)) RemoveFile(file);
    }
}

}  // namespace kage::pack
