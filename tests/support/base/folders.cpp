/*
 * Finds the source folder from a build definition and the program's folder from the running
 * process, and ties a temporary folder's life to an object.
 */
#include "support/base/folders.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace kage {

std::filesystem::path SourceFolder() { return KAGE_SOURCE_DIR; }

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
    std::filesystem::create_directories(parent);
    // mkdtemp replaces the X's in place, so it needs a writable string.
    std::string name = parent / "kage-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    if (mKept) return;
    // With an error code the removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace kage
