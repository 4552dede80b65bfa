// Where tests find the project's files, and where they may write.
#pragma once

#include <filesystem>

namespace kage {

std::filesystem::path SourceFolder();
// The folder of the built programs.
std::filesystem::path ProgramFolder();

// A new, empty folder, in the system's temporary folder or in `parent`, that is removed with all it holds unless it is
// kept.
class TemporaryFolder {
public:
    TemporaryFolder();
    explicit TemporaryFolder(const std::filesystem::path& parent);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return mPath / name; }
    // Whether the folder outlives this object, to be looked at.
    void Keep(bool keep = true) { mKept = keep; }
    bool Kept() const { return mKept; }

private:
    std::filesystem::path mPath;
    bool mKept = false;
};

}  // namespace kage
