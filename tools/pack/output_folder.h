// A folder that the packer owns.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "base/bytes.h"

namespace kage::pack {

// A file that is already right is left untouched. A failure to write throws Error.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root) : mRoot(std::move(root)) {}

    void Write(const std::string& path, ByteView content);
    // The result of slow work that depends on nothing but `inputs`, made only if no earlier run left it here.
    Bytes Remember(ByteView inputs, const std::function<Bytes()>& make);
    // Removes what earlier runs left and this one did not ask for.
    void RemoveStale() const;

    const std::filesystem::path& Root() const { return mRoot; }
    int WrittenCount() const { return mWritten; }

private:
    std::filesystem::path mRoot;
    std::set<std::filesystem::path> mWanted;
    int mWritten = 0;
};

}  // namespace kage::pack
