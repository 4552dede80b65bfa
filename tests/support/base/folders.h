// Where tests find the project's files, and where they may write.
#pragma once

#include <filesystem>

namespace kage {

std::filesystem::path SourceFolder();
// The folder of the built programs.
std::filesystem::path ProgramFolder();

// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

}  // namespace kage
